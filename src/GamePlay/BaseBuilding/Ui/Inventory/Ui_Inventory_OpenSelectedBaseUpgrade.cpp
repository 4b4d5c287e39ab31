/*
 * Leads from the inventory page to the storeroom's upgrade. The shared selection record is pointed
 * at the storeroom first; then, unless the mosque requirement blocks the upgrade, the dock is
 * closed and the camera sent there. The upgrade panel is asked to open in both cases.
 */
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_Inventory_OpenSelectedBaseUpgrade.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/Camera.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_ShowBaseInformation.h"
#include "GamePlay/BaseBuilding/Base/Base_Storeroom_InventoryManagement.h"
#include "GamePlay/BaseBuilding/Base/Base_Upgrade.h"
#include "GamePlay/BaseBuilding/Camera/Camera_MoveToSelectedBase.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_Manager.h"

DESCRIBE(Ui_Inventory_OpenSelectedBaseUpgrade, Component) {
    FIELDS(soCommandUiPanels, soCommandBaseSelected);
    OPERATIONS(OpenUpgradePanel);
}

void Ui_Inventory_OpenSelectedBaseUpgrade::OpenUpgradePanel() {
    const GameObject& storeroom = Scene::Find<Base_Storeroom_InventoryManagement>()->Owner();
    PointRecordAt(storeroom);
    if (!soCommandUiPanels->IsMosqueRequirementBlockingUpgrade()) {
        const auto dock = Owner().GetComponentInParent<Ui_DockMenu_Manager>();
        // Without a dock the method stops before the camera moves or the panel opens, though the
        // record already names the storeroom.
        if (!dock) {
            Log::Error("[Ui_Inventory_OpenSelectedBaseUpgrade] DockMenu manager was not found.");
            return;
        }
        dock->ClosePanel();
        Camera::Main()->GetComponent<Camera_MoveToSelectedBase>()->MoveCameraOnThisBase(storeroom.WorldPosition());
    }
    soCommandUiPanels->Open_UpgradePanel();
}

// Bases are compared by the address of their objects, so an empty record or one that already holds
// the storeroom skips the clean-up.
void Ui_Inventory_OpenSelectedBaseUpgrade::PointRecordAt(const GameObject& storeroom) {
    SoCommand_BaseSelected& record = *soCommandBaseSelected;
    // Once the record has let go of another base, nothing would take that one's name label and option bar down.
    if (const auto earlier = record.Base_DataContainer; earlier && &earlier->Owner() != &storeroom) {
        earlier->GetComponent<Base_ShowBaseInformation>()->Deselect();
        soCommandUiPanels->Close_IntialOption();
    }
    // Both references are replaced together, so that they belong to the same base.
    record.Base_DataContainer = storeroom.GetComponent<Base_DataContainer>();
    record.Base_Upgrade = storeroom.GetComponent<Base_Upgrade>();
}
