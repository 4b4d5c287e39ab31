#pragma once

#include "Engine/Prelude.h"

class SoCommand_BaseSelected;
class SoCommand_UiPanels;
class Text;

// The words of an upgrade panel: the mosque level that the selected base waits for, or else its own description.
class Ui_UpgradeBase_Alert : public Component {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<GameObject> MosqueLevelDescriptionPanel;
    Ref<Text> text_MosqueLevelDescription;
    Ref<GameObject> StaticDescriptionPanel;
    // Grows around the description.
    Ref<GameObject> UpgradePanel;

    // Whether the mosque's level is too low. If so it shows the message; if not it hides nothing.
    bool showMosqueLevelDescription();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<GameObject> spawnedDescription;
};
