/*
 * Switches the store's storeroom capacity between a raised value and the normal one. It acts only
 * when the toggle changes, so the toggle's state on the first frame is not applied by itself.
 */
#include "GamePlay/Shared/Cheat/Cheat_ResourceStoreroomToggle.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Toggle.h"
#include "GamePlay/BaseBuilding/Base/Base_Storeroom_InventoryManagement.h"

DESCRIBE(Cheat_ResourceStoreroomToggle, Component) {
    FIELDS(toggle, playerResources, fallbackMaxAmount);
}

void Cheat_ResourceStoreroomToggle::OnFirstFrame() {
    toggle->ValueChanged.Add(this, &Cheat_ResourceStoreroomToggle::OnToggleChanged);
}

void Cheat_ResourceStoreroomToggle::OnToggleChanged(bool isOn) {
    constexpr int liftedCapacity = 5000;
    if (isOn)
        playerResources->SetStoreroom_MaxAmount(liftedCapacity);
    else
        RestoreNormalCapacity();
}

void Cheat_ResourceStoreroomToggle::RestoreNormalCapacity() {
    // The capacity of a storeroom in the scene wins and is remembered. With a storeroom of 200 and
    // a fallback of 50, 200 is restored and the fallback becomes 200, which a later call without a
    // storeroom then uses.
    if (const auto storeroom = Scene::Find<Base_Storeroom_InventoryManagement>())
        fallbackMaxAmount = storeroom->MaxAmount;
    playerResources->SetStoreroom_MaxAmount(fallbackMaxAmount);
}
