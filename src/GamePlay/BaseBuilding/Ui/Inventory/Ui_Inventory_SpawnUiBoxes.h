#pragma once

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Prelude.h"

class Ui_InventoryBox;

// The inventory page's list: a box for each kind of good that the player has, in the store's order.
class Ui_Inventory_SpawnUiBoxes : public Component {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<Ui_InventoryBox> uiBoxPrefab;
    Ref<GameObject> parentOfBoxes;
    // The purse, which is never listed.
    Ref<EnumSo_ResourceType> enumSo_Resource_coin, enumSo_Resource_Motivation, enumSo_Resource_Gem;
    Ref<GameObject> shownWhenEmpty;
    Ref<GameObject> sellPanelBackground;

    void SpawnAll() { SpawnResourcesAccordingToCategory(E_ResourceCategory::All); }
    void SpawnFood() { SpawnResourcesAccordingToCategory(E_ResourceCategory::Food); }
    void SpawnPlant() { SpawnResourcesAccordingToCategory(E_ResourceCategory::Plant); }
    void SpawnMaterial() { SpawnResourcesAccordingToCategory(E_ResourceCategory::Material); }
    void SpawnProduct() { SpawnResourcesAccordingToCategory(E_ResourceCategory::Product); }
    // Refills the current tab once the frame's steps are done, so that the changes of one frame cost one refill.
    void RefreshCurrentTab() { isRefillDue = true; }

protected:
    void OnEnabled() override;
    void OnAfterFrame() override;
    void OnDisabled() override { DestroyBoxes(); }

private:
    void SpawnResourcesAccordingToCategory(E_ResourceCategory category);
    bool IsListed(const PlayerResources_SO::resource& row) const;
    void DestroyBoxes();

    std::vector<Ref<GameObject>> boxes;
    E_ResourceCategory currentTab = E_ResourceCategory::All;
    bool isRefillDue = false;
};
