/*
 * Leads the player from a base's slots to the items of one slot, to a preview in the village, and
 * on to buying or applying it. An open preview is held in three places, cosData_PreviewSelected,
 * Item_Preview and the slot's SelectedItemPreview, which are filled together and emptied when it
 * is confirmed or removed. Meanwhile the slot's own item is hidden rather than destroyed, so that
 * a cancelled preview can bring it back. Payment and saved states change only on confirmation.
 */
#include "DataAssets/BaseBuilding/Item/SoCommand_CosAndItemHandler.h"

#include "DataAssets/BaseBuilding/Item/SoCommand_ItemInventoryHandler.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/Resources/Payment.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Item/Base_SpawnItem.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_CosButton.h"
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ItemButton.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ChangeImage.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(SoCommand_CosAndItemHandler, SharedAsset) {
    FIELDS(ItemButtonPrefab, soCommand_UiPanels, soCommand_ItemInventoryHandler, soCommand_BaseSelected,
           soCommand_PlayerPrefs, playerResources_SO, ItemPurchased_EventSo, ItemApplied_EventSo, ItemSelected_EventSo);
    OPERATIONS(GenerateCoseButtons, Button_ItemGameObjectGeneration, Button_RemovePreviewSelectedItem,
               SetBuyApplyButton_DefualtState, DeactiveBuyApplyState);
}

namespace {

bool ReportLock(std::string_view name, bool isLocked) {
    Log::Info("{}{}", name, isLocked ? "   is Lock" : "   not Lock");
    return isLocked;
}

// A slot that has no item yet is left alone.
void ShowOwnItem(const CosData& slot, bool isShown) {
    if (slot.CreatedItem)
        slot.CreatedItem->Owner().SetActive(isShown);
}

} // namespace

void SoCommand_CosAndItemHandler::GenerateCoseButtons() {
    // Ends any preview of a collection item, so that the two handlers do not both have one open.
    soCommand_ItemInventoryHandler->Button_RemovePreviewSelectedItem();
    ItemType = E_ItemType::Item;

    UIAnimation::Show(*soCommand_UiPanels->showCosPanel);
    UIAnimation::Hide(*soCommand_UiPanels->ShowItemPanel);
    soCommand_UiPanels->CosParent->DestroyChildren();
    // With no base selected the panel opens with an empty list.
    if (const Ref<Base_DataContainer> base = soCommand_BaseSelected->Base_DataContainer)
        Ui_CosButton::ListSlots(*base, soCommand_UiPanels->CosParent);
}

void SoCommand_CosAndItemHandler::Button_ItemButtonGeneration(const Ref<CosData>& cosData) {
    cosData_SelectedCos = cosData;
    const Ref<GameObject> list = OpenEmptyItemList();
    for (const Ref<Item_DataContainer>& item : cosData->AllItemsPrefabs) {
        const Ref<GameObject> object = Instantiate(ItemButtonPrefab, list);
        object->GetComponent<Ui_ChangeImage>()->ChangeImage(item->ItemSprite);
        const auto button = object->GetComponent<Ui_ItemButton>();
        button->item_DataContainer = item;
        button->_Button->SetInteractable(!LockImageVerification(*item));
    }
    // The new list has no preview yet, so there is nothing to buy or apply.
    SetBuyApplyButton_DefualtState();
}

Ref<GameObject> SoCommand_CosAndItemHandler::OpenEmptyItemList() {
    const SoCommand_UiPanels& panels = *soCommand_UiPanels;
    if (!UIAnimation::IsOpen(*panels.ShowItemPanel)) {
        // One that is closing comes back as it was.
        const bool closing = panels.ShowItemPanel->IsActive();
        // closing is worked out before this call because it describes the panel as it was: not
        // open, yet still active.
        UIAnimation::Show(*panels.ShowItemPanel);
        if (panels.UiA_ItemPanel && !closing) {
            panels.UiA_ItemPanel->Initialize();
            panels.UiA_ItemPanel->Open();
        }
    }
    // Done even when the panel was open already, or the buttons of the last slot would stay among
    // the new ones.
    panels.ItemParent->DestroyChildren();
    return panels.ItemParent;
}

void SoCommand_CosAndItemHandler::Button_ItemPreviewSelected(const Ref<Item_DataContainer>& itemData) {
    soCommand_ItemInventoryHandler->Button_RemovePreviewSelectedItem();
    // Set before the removal below, which does nothing for any other type.
    ItemType = E_ItemType::Item;
    // Must come before the new item is spawned. Otherwise a second preview in the same slot would
    // overwrite SelectedItemPreview and the first object would stay in the village.
    Button_RemovePreviewSelectedItem();

    const Ref<Base_DataContainer> base = soCommand_BaseSelected->Base_DataContainer;
    const Ref<CosData> slot = base ? base->FindSlot(itemData->CosName) : nullptr;
    if (!slot)
        return;
    // Kept for later, so that confirming or removing the preview uses the spawner that made it
    // even if another base has been selected since.
    previewSpawner = base->GetComponent<Base_SpawnItem>();
    cosData_PreviewSelected = slot;
    Item_Preview = slot->SelectedItemPreview = previewSpawner->SpawnItem(itemData);
    ShowOwnItem(*slot, false);
    previewSpawner->PlaySpawnFeedback();
    OfferPreview(*slot);
}

// The order of the tests matters. The item already in the slot leaves a disabled buy button, an
// applied one shows neither button, and one that is only bought shows apply. The applied test
// comes before the purchase test, so an item that is both is not offered for applying again. Only
// an item that is still to be bought raises ItemSelected_EventSo.
void SoCommand_CosAndItemHandler::OfferPreview(const CosData& slot) {
    if (slot.CreatedItem && slot.CreatedItem->ItemName == Item_Preview->ItemName) {
        SetBuyApplyButton_DefualtState();
    } else if (soCommand_PlayerPrefs->Load_ItemAppliedState(Item_Preview) == 1) {
        ShowBuyApply(false, false);
    } else if (soCommand_PlayerPrefs->Load_ItemPurchaseState(Item_Preview) == 1) {
        ShowBuyApply(false, true);
    } else {
        SetBuyButtonState_BaseOnCost(Item_Preview->Cost);
        Log::Info("SetBuyApplyButton_DefualtState()");
        ItemSelected_EventSo->Rise(Item_Preview);
    }
}

void SoCommand_CosAndItemHandler::Button_ItemGameObjectGeneration(bool isBuyButton) {
    // Buy is tested last, so nothing is paid without an open preview. If the payment fails, the
    // preview stays open and unchanged.
    if (!cosData_PreviewSelected || !Item_Preview || (isBuyButton && !Buy()))
        return;
    const Ref<CosData> slot = std::exchange(cosData_PreviewSelected, nullptr);
    previewSpawner->PutInSlot(*slot, std::exchange(slot->SelectedItemPreview, nullptr));
    // Reads the slot's CreatedItem, so it has to follow PutInSlot.
    SaveAsOnlyApplied(*slot);

    Button_ItemButtonGeneration(slot);
    previewSpawner->PlaySpawnFeedback();
    // Cleared before the events are raised, so that a listener finds no preview open, while the
    // local reference still carries the item to them.
    const Ref<Item_DataContainer> item = std::exchange(Item_Preview, nullptr);
    if (isBuyButton) {
        ItemPurchased_EventSo->Raise(item);
        // Flushed after the listeners have run, so that preferences they write are included.
        // Applying an item does not flush here.
        Prefs().Flush();
    } else {
        ItemApplied_EventSo->Raise(item);
    }
}

// When TryPay refuses, neither IsPurchased nor the saved state is touched.
bool SoCommand_CosAndItemHandler::Buy() {
    if (!TryPay(*playerResources_SO, Item_Preview->Cost))
        return false;
    Item_Preview->IsPurchased = 1;
    soCommand_PlayerPrefs->Save_ItemPurchaseState(true, Item_Preview);
    return true;
}

// All are cleared first because the slot's item can be one of them. With A, B and C in the slot
// and B chosen, all three are saved as not applied and then B as applied; the other way round B
// would be lost.
void SoCommand_CosAndItemHandler::SaveAsOnlyApplied(const CosData& slot) {
    for (const Ref<Item_DataContainer>& item : slot.AllItemsPrefabs)
        soCommand_PlayerPrefs->Save_ItemAppliedState(false, item);
    soCommand_PlayerPrefs->Save_ItemAppliedState(true, slot.CreatedItem);
}

void SoCommand_CosAndItemHandler::Button_RemovePreviewSelectedItem() {
    if (ItemType != E_ItemType::Item || !cosData_PreviewSelected)
        return;
    const Ref<CosData> slot = std::exchange(cosData_PreviewSelected, nullptr);
    // The exchange empties the slot's reference as the object is destroyed, so nothing keeps
    // pointing at it.
    previewSpawner->DestroyItem(std::exchange(slot->SelectedItemPreview, nullptr));
    Item_Preview = nullptr;
    ShowOwnItem(*slot, true);
}

// Leaves the buy button in view but not pressable, and hides apply.
void SoCommand_CosAndItemHandler::SetBuyApplyButton_DefualtState() {
    soCommand_UiPanels->Button_BuyItem->SetActive(true);
    DeactiveBuyApplyState();
}

// Does not change whether the buy button is in view.
void SoCommand_CosAndItemHandler::DeactiveBuyApplyState() {
    soCommand_UiPanels->Button_BuyItem->GetComponent<Button>()->SetInteractable(false);
    soCommand_UiPanels->Button_ApplyItem->SetActive(false);
}

// Any shortfall disables the button: a cost of 50 with 30 in hand shows it but does not let it be
// pressed.
void SoCommand_CosAndItemHandler::SetBuyButtonState_BaseOnCost(const std::vector<ResourceTypeAndAmount>& cost) {
    ShowBuyApply(true, false);
    soCommand_UiPanels->Button_BuyItem->GetComponent<Button>()->SetInteractable(
        !FindShortfall(*playerResources_SO, cost));
}

// Changes only what is in view; whether the buy button can be pressed stays as last set.
void SoCommand_CosAndItemHandler::ShowBuyApply(bool buy, bool apply) {
    soCommand_UiPanels->Button_BuyItem->SetActive(buy);
    soCommand_UiPanels->Button_ApplyItem->SetActive(apply);
}

// True means locked, so callers negate it to decide whether a button can be pressed. Each call
// also writes a log line.
bool SoCommand_CosAndItemHandler::LockImageVerification(const Item_DataContainer& item) {
    return ReportLock(item.ItemName, item.IsLocked);
}

bool SoCommand_CosAndItemHandler::LockImageVerification(const CosData& slot) {
    return ReportLock(slot.CosName, slot.IsLocked);
}
