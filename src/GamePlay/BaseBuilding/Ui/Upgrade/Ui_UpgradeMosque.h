#pragma once

#include "Engine/Prelude.h"

class BaseMosque_So;
class SoCommand_UiPanels;
class Text;
class Ui_UpgradeBase;

// What the mosque's upgrade panel adds to the ordinary one: enough homes must stand.
class Ui_UpgradeMosque : public Component {
public:
    Ref<BaseMosque_So> baseMosque_So;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<Ui_UpgradeBase> ui_UpgradeBase;
    Ref<Text> text_HomeCount;
    Ref<GameObject> homeCountAlertPanel;

    void Button_UpgradeMosque();

protected:
    void OnEnabled() override;
};
