#pragma once

#include "Engine/Prelude.h"

// Tells the player, for a few seconds, that a store button opened nothing because the game runs offline.
class Ui_OfflineLinkNote : public Component {
public:
    Ref<GameObject> note;
    float seconds = 3;

    // For a store button, beside its link: does nothing while links really open.
    void Show();

protected:
    void OnEnabled() override;

private:
    Routine ShowFor();

    Routine showing;
};
