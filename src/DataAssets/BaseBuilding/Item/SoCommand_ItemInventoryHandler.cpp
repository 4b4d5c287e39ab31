/*
 * Fills the shared item list with collection items, puts the chosen one on the selected base as a
 * preview, and turns that preview into an applied item, after payment if it is bought. The list,
 * the two buttons and the ItemType that says whom they serve belong to
 * SoCommand_CosAndItemHandler, so this code takes them over before it fills them. Choosing an item
 * records the anchor and the item; buying or applying works from that pair, and then builds the
 * list afresh.
 */
#include "DataAssets/BaseBuilding/Item/SoCommand_ItemInventoryHandler.h"

#include "DataAssets/BaseBuilding/Item/AllItemInventory_So.h"
#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/BaseBuilding/Item/SoCommand_CosAndItemHandler.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/Resources/Payment.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Item/Base_ItemInventory.h"
#include "GamePlay/BaseBuilding/Item/ItemInventory_DataContainer.h"
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ItemInventoryButton.h"

DESCRIBE(SoCommand_ItemInventoryHandler, SharedAsset) {
    FIELDS(AllItemInventory, soCommand_PlayerPrefs, itemCollectionPurchased_EventSo, itemCollectionApplied_EventSo,
           itemCollectionSelected_EventSo, soCommand_BaseSelected, soCommand_CosAndItemHandler, playerResources_SO);
    OPERATIONS(Button_ItemButtonGeneration, Button_ItemGameObjectGeneration, Button_RemovePreviewSelectedItem);
}

void SoCommand_ItemInventoryHandler::Button_ItemButtonGeneration() {
    // Once the buttons serve this list, nothing could take a decoration's preview away again.
    soCommand_CosAndItemHandler->Button_RemovePreviewSelectedItem();
    soCommand_CosAndItemHandler->ItemType = E_ItemType::ItemInventory;

    const Ref<GameObject> list = soCommand_CosAndItemHandler->OpenEmptyItemList();
    for (const Ref<ItemInventory_So>& item : AllItemInventory->AllAvailableItems) {
        Log::Info("{}", item->UiButtonPrefab->name);
        const auto button = Instantiate(item->UiButtonPrefab, list)->GetComponent<Ui_ItemInventoryButton>();
        button->ItemInventory_So = item;
        // A locked item is still listed, but its button cannot be pressed.
        button->_Button->SetInteractable(!item->IsLocked);
    }
    soCommand_CosAndItemHandler->SetBuyApplyButton_DefualtState();
}

void SoCommand_ItemInventoryHandler::Button_ItemPreviewSelect(const Ref<ItemInventory_So>& itemInventory_So) {
    // The old preview may sit on a base selected earlier, so it is dropped before the anchor is
    // replaced.
    if (base_ItemInventory)
        base_ItemInventory->DropPreview();
    base_ItemInventory = soCommand_BaseSelected->Base_ItemInventory;
    // The anchor is empty by now, so for a base without one a later buy or apply stops at its
    // first check, even though the item tried before is still recorded.
    if (!base_ItemInventory)
        return;
    base_ItemInventory->Preview(*itemInventory_So);
    base_ItemInventory->onPlaced.Invoke();
    Preview_ItemInventory_So = itemInventory_So;
    // While the buttons serve decorations, the preview is placed but they are left alone.
    if (soCommand_CosAndItemHandler->ItemType == E_ItemType::ItemInventory)
        OfferPreview();
}

void SoCommand_ItemInventoryHandler::OfferPreview() {
    // An item that the anchor already has leaves nothing to buy or apply.
    if (Preview_ItemInventory_So == base_ItemInventory->itemInventory_So) {
        soCommand_CosAndItemHandler->SetBuyApplyButton_DefualtState();
    } else if (soCommand_PlayerPrefs->Load_ItemPurchaseState(Preview_ItemInventory_So) == 1) {
        soCommand_CosAndItemHandler->ShowBuyApply(false, true);
    } else {
        soCommand_CosAndItemHandler->SetBuyButtonState_BaseOnCost(Preview_ItemInventory_So->Cost);
        itemCollectionSelected_EventSo->Raise(base_ItemInventory->SelectedPreviwItem);
    }
}

void SoCommand_ItemInventoryHandler::Button_ItemGameObjectGeneration(bool isBuyButton) {
    // Copies, so that the steps below keep to one anchor and one item even if something they call
    // changes the members.
    const Ref<Base_ItemInventory> anchor = base_ItemInventory;
    const Ref<ItemInventory_So> item = Preview_ItemInventory_So;
    // Buy comes last in the test, so money is taken only when there is a preview to place.
    if (!anchor || !anchor->SelectedPreviwItem || (isBuyButton && !Buy(item)))
        return;

    const auto base = anchor->GetComponent<Base_DataContainer>();
    anchor->Apply(*item);
    anchor->onPlaced.Invoke();
    if (anchor->PreviousItem)
        soCommand_PlayerPrefs->Save_ItemAppliedState(false, anchor->PreviousItem->itemInventory_So, base);
    // Saved after the previous item is cleared, so the last state written is the applied one, even
    // if both are the same item.
    soCommand_PlayerPrefs->Save_ItemAppliedState(true, item, base);

    Button_ItemButtonGeneration();
    if (isBuyButton) {
        itemCollectionPurchased_EventSo->Raise(anchor->CreatedItem);
        Prefs().Flush();
    } else {
        itemCollectionApplied_EventSo->Raise(anchor->CreatedItem);
    }
}

bool SoCommand_ItemInventoryHandler::Buy(const Ref<ItemInventory_So>& item) {
    // Payment comes first: if it fails, neither ownership nor the count changes.
    if (!TryPay(*playerResources_SO, item->Cost))
        return false;
    item->IsPurchased = 1;
    soCommand_PlayerPrefs->Save_ItemPurchaseState(true, item);
    // Takes one off the saved count without going below zero: 3 becomes 2, while 1 and 0 both give
    // 0.
    soCommand_PlayerPrefs->Save_ItemInventoryCount(
        std::max(soCommand_PlayerPrefs->Load_ItemInventoryCount(item), 1) - 1, item);
    return true;
}

void SoCommand_ItemInventoryHandler::Button_RemovePreviewSelectedItem() {
    // The member is emptied before the preview is dropped, so a call that comes back here
    // meanwhile finds nothing to drop.
    if (soCommand_CosAndItemHandler->ItemType == E_ItemType::ItemInventory && base_ItemInventory)
        std::exchange(base_ItemInventory, nullptr)->DropPreview();
}
