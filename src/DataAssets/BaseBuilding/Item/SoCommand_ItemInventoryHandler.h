#pragma once

#include "Engine/Prelude.h"

class AllItemInventory_So;
class Base_ItemInventory;
class ItemCollectionApplied_EventSo;
class ItemCollectionPurchased_EventSo;
class ItemCollectionSelected_EventSo;
class ItemInventory_So;
class PlayerResources_SO;
class SoCommand_BaseSelected;
class SoCommand_CosAndItemHandler;
class SoCommand_PlayerPrefs;

// What the collection list does: it lists the items on offer, tries one on the selected base, and buys or applies it.
class SoCommand_ItemInventoryHandler : public SharedAsset {
public:
    Ref<AllItemInventory_So> AllItemInventory;
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;
    Ref<ItemCollectionPurchased_EventSo> itemCollectionPurchased_EventSo;
    Ref<ItemCollectionApplied_EventSo> itemCollectionApplied_EventSo;
    Ref<ItemCollectionSelected_EventSo> itemCollectionSelected_EventSo;
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<SoCommand_CosAndItemHandler> soCommand_CosAndItemHandler;
    Ref<PlayerResources_SO> playerResources_SO;

    // The anchor that holds the preview, and the item being tried on.
    Ref<Base_ItemInventory> base_ItemInventory;
    Ref<ItemInventory_So> Preview_ItemInventory_So;

    void Button_ItemButtonGeneration();
    void Button_ItemPreviewSelect(const Ref<ItemInventory_So>& itemInventory_So);
    // Buys or applies the preview. Nothing happens without one; a price that is too high opens the not-enough alert.
    void Button_ItemGameObjectGeneration(bool isBuyButton);
    void Button_RemovePreviewSelectedItem();

private:
    void OfferPreview();
    bool Buy(const Ref<ItemInventory_So>& item);
};
