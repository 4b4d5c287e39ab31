#pragma once

#include "Engine/Prelude.h"

class BaseMosque_So;
class Base_DataContainer;
class Button;
class SoCommand_BaseSelected;

// Shows, on a button that opens an upgrade panel, whether the mosque's level allows that upgrade.
class Ui_AvailableIndicator_UpgradeBase : public Component {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<BaseMosque_So> baseMosque_So;
    Ref<GameObject> indicatorIcon;
    Ref<Button> button;
    Color color_available;
    Color color_notAvailable;
    // Judges the storeroom instead of the selected base.
    bool forInventory = false;

protected:
    void OnEnabled() override;

private:
    Ref<Base_DataContainer> JudgedBase() const;
};
