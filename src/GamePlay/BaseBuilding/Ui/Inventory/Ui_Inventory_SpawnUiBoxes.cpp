/*
 * Fills the inventory page by destroying the old boxes and making new ones from the store's rows.
 * Choosing a tab refills at once, whereas a change in the store only sets a flag that OnAfterFrame
 * acts on. Enabling the page starts it on the full list with the sell panel hidden.
 */
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_Inventory_SpawnUiBoxes.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_InventoryBox.h"

DESCRIBE(Ui_Inventory_SpawnUiBoxes, Component) {
    FIELDS(playerResources_SO, uiBoxPrefab, parentOfBoxes, enumSo_Resource_coin, enumSo_Resource_Motivation,
           enumSo_Resource_Gem, shownWhenEmpty, sellPanelBackground);
    OPERATIONS(SpawnAll, SpawnFood, SpawnPlant, SpawnMaterial, SpawnProduct);
}

void Ui_Inventory_SpawnUiBoxes::OnEnabled() {
    Listen(playerResources_SO->ValueChanged, &Ui_Inventory_SpawnUiBoxes::RefreshCurrentTab);
    SpawnAll();
    sellPanelBackground->SetActive(false);
}

void Ui_Inventory_SpawnUiBoxes::OnAfterFrame() {
    if (isRefillDue)
        SpawnResourcesAccordingToCategory(currentTab);
}

void Ui_Inventory_SpawnUiBoxes::SpawnResourcesAccordingToCategory(E_ResourceCategory category) {
    // Set before the loop because IsListed filters by it.
    currentTab = category;
    // This refill also covers a change still waiting, so OnAfterFrame need not repeat it.
    isRefillDue = false;
    DestroyBoxes();
    for (const auto& row : playerResources_SO->AllResources) {
        if (!IsListed(row))
            continue;
        const auto box = Instantiate(uiBoxPrefab, parentOfBoxes);
        box->Initialize(row.Sprite, row.Amount, row.ResourceType);
        boxes.emplace_back(&box->Owner());
    }
    // DestroyBoxes has emptied the list, so it holds just the boxes made above.
    shownWhenEmpty->SetActive(boxes.empty());
}

bool Ui_Inventory_SpawnUiBoxes::IsListed(const PlayerResources_SO::resource& row) const {
    const auto& kind = row.ResourceType;
    const bool isInPurse =
        kind == enumSo_Resource_coin || kind == enumSo_Resource_Motivation || kind == enumSo_Resource_Gem;
    return row.Amount != 0 && !isInPurse &&
           (currentTab == E_ResourceCategory::All || currentTab == row.ResourceCategory);
}

void Ui_Inventory_SpawnUiBoxes::DestroyBoxes() {
    // The member is emptied before the first box is destroyed, so a second call finds nothing left
    // to destroy.
    for (const auto& box : std::exchange(boxes, {}))
        ::Destroy(box);
}
