/*
 * Ends the current selection and tells whether the selected base is showing its options.
 * DeselecetBase settles the dock first, then lets the base deselect itself, and clears the shared
 * references last.
 */
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_ShowBaseInformation.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(SoCommand_BaseSelected, SharedAsset) {
    FIELDS(soCommand_UiPanels, EnumSo_Base_Storeroom);
    OPERATIONS(DeselecetBase);
}

void SoCommand_BaseSelected::DeselecetBase() {
    if (!Base_DataContainer)
        return;
    // A production panel that is closing brings the dock back when it has gone, so as not to be drawn over.
    const Ref<GameObject>& makerPanel = soCommand_UiPanels->ResourceMakerPanel;
    // Active but no longer open means that the panel is still playing its closing.
    const bool makerPanelCloses = makerPanel && makerPanel->IsActive() && !UIAnimation::IsOpen(*makerPanel);
    if (Base_DataContainer->GetComponent<ResourceMaker>() && !makerPanelCloses)
        soCommand_UiPanels->Open_DockMenu();
    // A base without this component keeps its place as the selected one.
    if (const auto information = Base_DataContainer->GetComponent<Base_ShowBaseInformation>()) {
        // Deselect runs while the references are still set; clearing them first would leave it an
        // empty selection to read.
        information->Deselect();
        MakeNullAllVariables();
    }
}

Ref<::Base_DataContainer> SoCommand_BaseSelected::ShowingOptions() const {
    const auto information =
        Base_DataContainer ? Base_DataContainer->GetComponent<Base_ShowBaseInformation>() : nullptr;
    if (!information || !information->BaseInfoPanel || !information->BaseInfoPanel->IsActiveInHierarchy())
        return nullptr;
    return Base_DataContainer;
}

// Clears the base and its components only: IsBaseSelected and BaseSelectionNumber keep their
// values.
void SoCommand_BaseSelected::MakeNullAllVariables() {
    Base_DataContainer = nullptr;
    Base_Upgrade = nullptr;
    Base_ItemInventory = nullptr;
    Base_ResourceMaker = nullptr;
    Base_ResourceMaker_Simple = nullptr;
    Base_ResourceMaker_Farm = nullptr;
    Base_ResourceMaker_Pen = nullptr;
    Base_ResourceMaker_Garage = nullptr;
}
