#pragma once

#include "Engine/Prelude.h"

class SoCommand_Player;

// All that the first scene does: it sets the run's two switches and goes on to the bootstrap scene.
class StartGame : public Component {
public:
    Ref<SoCommand_Player> soCommand_Player;
    Address assetReference_BootstrapScene;
    // The launch settings can turn it on as well.
    bool isDevelopmentMode = false;
    bool LogEnabled = true;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};
