/*
 * Writes a base's state through SoCommand_PlayerPrefs under keys that begin with its name, and
 * reads the items back on the first frame. Events trigger the saves, and the handlers take no
 * argument, so each enabled instance stores its own state whichever base changed. Restoring runs
 * in two coroutines that wait for templates to load.
 */
#include "GamePlay/BaseBuilding/Base/Base_SaveLoadInfo.h"

#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Addressables.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Item/Base_ItemInventory.h"
#include "GamePlay/BaseBuilding/Item/Base_SpawnItem.h"
#include "GamePlay/BaseBuilding/Item/ItemInventory_DataContainer.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

DESCRIBE(Base_SaveLoadInfo, Component) {
    FIELDS(soCommand_PlayerPrefs, upgradeBase_EventSo, itemPurchased_EventSo, itemApplied_EventSo,
           itemCollectionPurchased_EventSo, itemCollectionApplied_EventSo);
}

namespace {

// Stands where a slot name would in KeyOf, so a slot with this CosName would share the key.
constexpr std::string_view collectionPlace = "ItemInventory";

// Empty when the address names no template, or one of another kind: a saved address can be anything.
template <class T>
Task<Ref<T>> LoadTemplateOf(std::string address) {
    // The address is a by-value parameter, so the coroutine owns its copy while it waits here.
    const Ref<GameObject> loaded = co_await Addressables::LoadTemplateAsync(address);
    co_return loaded ? loaded->GetComponent<T>() : nullptr;
}

} // namespace

void Base_SaveLoadInfo::OnCreated() {
    dataContainer = GetComponent<Base_DataContainer>();
}

void Base_SaveLoadInfo::OnEnabled() {
    // An upgrade stores the level's address and the slots; the four item events store the slots
    // and the collection item.
    Listen(upgradeBase_EventSo->OnBaseUpgraded, &Base_SaveLoadInfo::SaveLevel);
    Listen(itemPurchased_EventSo->OnItemPurchased, &Base_SaveLoadInfo::SaveItems);
    Listen(itemApplied_EventSo->OnApplied, &Base_SaveLoadInfo::SaveItems);
    Listen(itemCollectionPurchased_EventSo->OnPurchased, &Base_SaveLoadInfo::SaveItems);
    Listen(itemCollectionApplied_EventSo->OnApplied, &Base_SaveLoadInfo::SaveItems);
}

void Base_SaveLoadInfo::OnFirstFrame() {
    // Neither task is awaited, so this method can return while templates are still loading, and
    // nothing may count on which task ends first.
    RestoreSlots();
    RestoreCollectionItem();
}

std::string Base_SaveLoadInfo::KeyOf(std::string_view place) const {
    // The parts are joined without separators: base "Home" at level 2 with place "Roof" gives
    // "Home2Roof". With the level in the key, each level has its own saved items.
    return fmt::format("{}{}{}", dataContainer->BaseName, dataContainer->BaseLevel, place);
}

// Both levels of an upgraded base hear this. The new one subscribed last, so its address is the one that stays.
void Base_SaveLoadInfo::SaveLevel() {
    // The key is the bare name, so one entry per base holds the template address of its level.
    soCommand_PlayerPrefs->Save(dataContainer->BaseName, dataContainer->AssetReference.key);
    SaveSlots();
}

void Base_SaveLoadInfo::SaveSlots() {
    // An empty slot writes nothing, so an entry saved earlier under its key stays.
    for (const CosData& slot : dataContainer->AllcosDatas)
        if (slot.CreatedItem)
            soCommand_PlayerPrefs->Save(KeyOf(slot.CosName), slot.CreatedItem->ItemReference.key);
}

void Base_SaveLoadInfo::SaveItems() {
    SaveSlots();
    if (const Ref<ItemInventory_So> item = GetComponent<Base_ItemInventory>()->itemInventory_So)
        soCommand_PlayerPrefs->Save(KeyOf(collectionPlace), item->ItemReference.key);
}

Task<> Base_SaveLoadInfo::RestoreSlots() {
    const auto spawner = GetComponent<Base_SpawnItem>();
    // The loop resumes inside AllcosDatas after each wait, so slots must not be added or removed
    // meanwhile.
    for (CosData& slot : dataContainer->AllcosDatas) {
        const std::string address = soCommand_PlayerPrefs->LoadString(KeyOf(slot.CosName));
        if (address.empty())
            continue;
        const auto saved = co_await LoadTemplateOf<Item_DataContainer>(address);
        if (!saved) {
            Log::Error("Failed to load address: {}", address);
            co_return;
        }
        const Ref<Item_DataContainer> item = spawner->SpawnAndTrack(saved);
        item->MarkOwnedAndApplied(*soCommand_PlayerPrefs);
        // The item's own CosName decides, since a saved address may name an item made for another
        // slot.
        if (item->CosName == slot.CosName)
            spawner->PutInSlot(slot, item);
    }
}

Task<> Base_SaveLoadInfo::RestoreCollectionItem() {
    const std::string key = KeyOf(collectionPlace);
    const std::string address = soCommand_PlayerPrefs->LoadString(key);
    if (address.empty())
        co_return;
    const auto saved = co_await LoadTemplateOf<ItemInventory_DataContainer>(address);
    if (!saved) {
        Log::Error("Failed to instantiate '{}'", address);
        co_return;
    }
    GetComponent<Base_ItemInventory>()->Apply(*saved->itemInventory_So);
    Log::Info("load for  {}", key);
}
