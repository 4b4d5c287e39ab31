#pragma once

#include "Engine/Prelude.h"

class SoCommand_BaseSelected;
class SoCommand_UiPanels;

// The inventory page's way to the storeroom's upgrade panel.
class Ui_Inventory_OpenSelectedBaseUpgrade : public Component {
public:
    Ref<SoCommand_UiPanels> soCommandUiPanels;
    Ref<SoCommand_BaseSelected> soCommandBaseSelected;

    // The page stays open when the mosque's level blocks the upgrade.
    void OpenUpgradePanel();

private:
    void PointRecordAt(const GameObject& storeroom);
};
