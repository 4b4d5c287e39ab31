/*
 * Sets the ticks and the lock look of an item's button. The two loading parts read the saved state
 * on their first frame, trying the decoration before the collection item, and show the tick only
 * for the value 1. The lock look changes when SetLockState is called.
 */
#include "GamePlay/BaseBuilding/Ui/ItemButtons/ItemButtonStates.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(UI_ItemButton_LoadAppliedState, ItemButtonPart) {
    FIELDS(soCommand_BaseSelected, tick);
    OPERATIONS(SetTick);
}

DESCRIBE(Ui_ItemButton_LoadPurchaseState, ItemButtonPart) {
    FIELDS(tick);
}

DESCRIBE(Ui_ItemButton_SetLockState, Component) {
    FIELDS(_lock, unlock);
    OPERATIONS(SetLockState);
}

void UI_ItemButton_LoadAppliedState::OnFirstFrame() {
    // A decoration's state is looked up by the item alone, a collection item's together with the
    // selected base. With neither, the tick stays as it was.
    if (const auto decoration = Decoration())
        SetTick(soCommand_PlayerPrefs->Load_ItemAppliedState(decoration) == 1);
    else if (const auto item = CollectionItem())
        SetTick(soCommand_PlayerPrefs->Load_ItemAppliedState(item, soCommand_BaseSelected->Base_DataContainer) == 1);
}

int Ui_ItemButton_LoadPurchaseState::LoadPurchaseState(const Ref<Item_DataContainer>& item) const {
    return soCommand_PlayerPrefs->Load_ItemPurchaseState(item);
}

int Ui_ItemButton_LoadPurchaseState::LoadPurchaseState(const Ref<ItemInventory_So>& item) const {
    return soCommand_PlayerPrefs->Load_ItemPurchaseState(item);
}

void Ui_ItemButton_LoadPurchaseState::OnFirstFrame() {
    const auto decoration = Decoration();
    tick->SetActive((decoration ? LoadPurchaseState(decoration) : LoadPurchaseState(CollectionItem())) == 1);
}

// The two objects get opposite states, so one of them is switched on at a time.
void Ui_ItemButton_SetLockState::SetLockState(bool isLocked) {
    _lock->SetActive(isLocked);
    unlock->SetActive(!isLocked);
}
