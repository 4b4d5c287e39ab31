#pragma once

#include "Engine/Prelude.h"

class SoCommand_UiPanels;

// Darkens the village while its panel is shown. All panels share the one backdrop: the first to close hides it.
class Ui_BlackBackgroundController : public Component {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
