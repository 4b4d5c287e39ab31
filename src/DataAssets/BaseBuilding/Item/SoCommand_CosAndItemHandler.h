#pragma once

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"
#include "Engine/Prelude.h"

class Base_SpawnItem;
class Item_DataContainer;
class ItemApplied_EventSo;
class ItemPurchased_EventSo;
class ItemSelected_EventSo;
class PlayerResources_SO;
class SoCommand_BaseSelected;
class SoCommand_ItemInventoryHandler;
class SoCommand_PlayerPrefs;
class SoCommand_UiPanels;
struct CosData;

// Which of the two lists the shared buy and apply buttons serve.
enum class E_ItemType { Item, ItemInventory };

// What the decoration panel does: it lists the selected base's slots and their items, tries one on, and buys or applies
// it. It also keeps the item list and the two buttons that it shares with the collection.
class SoCommand_CosAndItemHandler : public SharedAsset {
public:
    // Carries Ui_ItemButton, Ui_ChangeImage and Button.
    Ref<GameObject> ItemButtonPrefab;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<SoCommand_ItemInventoryHandler> soCommand_ItemInventoryHandler;
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<::ItemPurchased_EventSo> ItemPurchased_EventSo;
    Ref<::ItemApplied_EventSo> ItemApplied_EventSo;
    Ref<::ItemSelected_EventSo> ItemSelected_EventSo;

    E_ItemType ItemType = E_ItemType::Item;
    // The slot whose items are listed, the slot that holds the preview, and the preview.
    Ref<CosData> cosData_SelectedCos;
    Ref<CosData> cosData_PreviewSelected;
    Ref<Item_DataContainer> Item_Preview;

    // Lists the slots.
    void GenerateCoseButtons();
    // Lists the items of one slot.
    void Button_ItemButtonGeneration(const Ref<CosData>& cosData);
    void Button_ItemPreviewSelected(const Ref<Item_DataContainer>& itemData);
    // Buys or applies the preview. Nothing happens without one; a price that is too high opens the not-enough alert.
    void Button_ItemGameObjectGeneration(bool isBuyButton);
    void Button_RemovePreviewSelectedItem();

    // Shows the item panel with no buttons in it, and gives their parent.
    Ref<GameObject> OpenEmptyItemList();

    // Buy shown but not usable, apply hidden.
    void SetBuyApplyButton_DefualtState();
    void DeactiveBuyApplyState();
    // Buy shown, and usable if the player can pay.
    void SetBuyButtonState_BaseOnCost(const std::vector<ResourceTypeAndAmount>& cost);
    void ShowBuyApply(bool buy, bool apply);

    // Whether it is locked.
    static bool LockImageVerification(const Item_DataContainer& item);
    static bool LockImageVerification(const CosData& slot);

private:
    void OfferPreview(const CosData& slot);
    bool Buy();
    void SaveAsOnlyApplied(const CosData& slot);

    // Of the base that holds the preview, which need not be the selected one any more.
    Ref<Base_SpawnItem> previewSpawner;
};
