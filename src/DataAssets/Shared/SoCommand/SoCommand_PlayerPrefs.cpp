/*
 * Builds keys from item and base fields and reads or writes the values under them through Prefs().
 * Each save and load pair for an item goes through the same key function, so both sides agree on
 * the key. The dialogue queue is kept as one string of asset addresses joined by '|'. Loading
 * splits that string, turns each address back into an asset through LoadDialogue and refills the
 * shared queue.
 */
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"

#include <boost/algorithm/string/split.hpp>

#include "DataAssets/BaseBuilding/Dialogue/DialougeSettings_BaseClass.h"
#include "DataAssets/BaseBuilding/Dialogue/SharedDilogueSettings.h"
#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "Engine/Assets/Addressables.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

DESCRIBE(SoCommand_PlayerPrefs, SharedAsset) {
    FIELDS(sharedDilogueSettings);
}

namespace {

constexpr std::string_view DialogueQueueKey = "DialogueQueue";

// Saved games depend on the order of each key's parts.
std::string AppliedKey(const Item_DataContainer& item) {
    // The parts run together without a separator: BaseName "Farm", ItemName "Fence", BaseLevel 2
    // and CosName "Red" give "AppliedStateFarmFence2Red".
    return fmt::format("AppliedState{}{}{}{}", item.BaseName, item.ItemName, item.BaseLevel, item.CosName);
}

std::string PurchaseKey(const Item_DataContainer& item) {
    // Here CosName comes second and ItemName last, unlike in the applied key: the same item gives
    // "PurchaseStateFarmRed2Fence".
    return fmt::format("PurchaseState{}{}{}{}", item.BaseName, item.CosName, item.BaseLevel, item.ItemName);
}

std::string AppliedKey(const ItemInventory_So& item, const Base_DataContainer& base) {
    // The base and its level are part of the key, so one item can be applied on one base and not
    // on another. The purchase and count keys hold only the item's name and so count for every
    // base.
    return fmt::format("AppliedState{}{}{}", item.Name, base.BaseName, base.BaseLevel);
}

std::string PurchaseKey(const ItemInventory_So& item) {
    return item.Name + "PurchaseState";
}

std::string CountKey(const ItemInventory_So& item) {
    return "itemInventoryCount" + item.Name;
}

} // namespace

bool SoCommand_PlayerPrefs::HasKey(std::string_view key) const {
    return Prefs().HasKey(key);
}

void SoCommand_PlayerPrefs::Save(std::string_view key, int value) {
    Prefs().SetInt(key, value);
}

void SoCommand_PlayerPrefs::Save(std::string_view key, float value) {
    Prefs().SetFloat(key, value);
}

void SoCommand_PlayerPrefs::Save(std::string_view key, std::string_view value) {
    Prefs().SetString(key, value);
}

void SoCommand_PlayerPrefs::Save(const std::string& key, Vec3 value) {
    // Each component has its own key: "home" is stored as "homex", "homey" and "homez".
    // HasKey("home") therefore does not tell whether a vector was saved.
    Save(key + "x", value.x);
    Save(key + "y", value.y);
    Save(key + "z", value.z);
}

int SoCommand_PlayerPrefs::LoadInt(std::string_view key) const {
    return Prefs().GetInt(key);
}

std::string SoCommand_PlayerPrefs::LoadString(std::string_view key) const {
    return Prefs().GetString(key);
}

Vec3 SoCommand_PlayerPrefs::GetVector(const std::string& key) const {
    return {Prefs().GetFloat(key + "x"), Prefs().GetFloat(key + "y"), Prefs().GetFloat(key + "z")};
}

void SoCommand_PlayerPrefs::Save_ItemAppliedState(bool isApplied, const Ref<Item_DataContainer>& item) {
    // The braces make 0 or 1 of the bool and pick the int overload, which matches the LoadInt on
    // the other side.
    Save(AppliedKey(*item), int{isApplied});
}

int SoCommand_PlayerPrefs::Load_ItemAppliedState(const Ref<Item_DataContainer>& item) const {
    return LoadInt(AppliedKey(*item));
}

void SoCommand_PlayerPrefs::Save_ItemPurchaseState(bool isPurchased, const Ref<Item_DataContainer>& item) {
    Save(PurchaseKey(*item), int{isPurchased});
}

int SoCommand_PlayerPrefs::Load_ItemPurchaseState(const Ref<Item_DataContainer>& item) const {
    return LoadInt(PurchaseKey(*item));
}

void SoCommand_PlayerPrefs::Save_ItemAppliedState(bool isApplied, const Ref<ItemInventory_So>& item,
                                                  const Ref<Base_DataContainer>& base) {
    Save(AppliedKey(*item, *base), int{isApplied});
}

int SoCommand_PlayerPrefs::Load_ItemAppliedState(const Ref<ItemInventory_So>& item,
                                                 const Ref<Base_DataContainer>& base) const {
    return LoadInt(AppliedKey(*item, *base));
}

void SoCommand_PlayerPrefs::Save_ItemPurchaseState(bool isPurchased, const Ref<ItemInventory_So>& item) {
    const std::string key = PurchaseKey(*item);
    Save(key, int{isPurchased});
    // The value is read back from the store, so the log shows what a later load will get.
    Log::Info("Purchased State:{} Value: {}", key, LoadInt(key));
}

int SoCommand_PlayerPrefs::Load_ItemPurchaseState(const Ref<ItemInventory_So>& item) const {
    const std::string key = PurchaseKey(*item);
    // A missing key and a saved 0 both load as 0; only this log line tells them apart.
    Log::Info("{}{}", HasKey(key) ? "load for  : " : "No Key for : ", key);
    return LoadInt(key);
}

void SoCommand_PlayerPrefs::Save_ItemInventoryCount(int count, const Ref<ItemInventory_So>& item) {
    Save(CountKey(*item), count);
}

int SoCommand_PlayerPrefs::Load_ItemInventoryCount(const Ref<ItemInventory_So>& item) {
    // The asset's ItemCount is only the fallback. Saving the result fixes it: with ItemCount 3 and
    // no key this gives 3 and stores 3, and a later change of the asset to 5 still loads 3.
    const int count = Prefs().GetInt(CountKey(*item), item->ItemCount);
    Save_ItemInventoryCount(count, item);
    return count;
}

void SoCommand_PlayerPrefs::Write_DialogueSettings(const std::deque<Dialogue>& queue) {
    std::vector<std::string> addresses;
    for (const Dialogue& dialogue : queue) {
        // A dialogue without an address cannot be found again, so it is logged and left out while
        // the others keep their order.
        if (const Address address = dialogue->SelfReference())
            addresses.push_back(address.key);
        else
            Log::Error("SelfReference is NULL on {}", dialogue->name);
    }
    // Three dialogues give "a|b|c", so an address must not contain '|' itself. An empty queue
    // writes an empty string, which loading treats as nothing saved.
    Save(DialogueQueueKey, fmt::to_string(fmt::join(addresses, "|")));
}

void SoCommand_PlayerPrefs::Save_DialogueSettings(const std::deque<Dialogue>& queue) {
    Write_DialogueSettings(queue);
    Prefs().Flush();
    Log::Info("Dialogue Queue Saved");
}

Task<> SoCommand_PlayerPrefs::Load_DialogueSettings() {
    sharedDilogueSettings->Clear();
    const std::string saved = LoadString(DialogueQueueKey);
    // Splitting an empty string would still give one empty address, and a pointless load for it.
    if (saved.empty()) {
        Log::Info("No saved dialogue data found");
        co_return;
    }

    std::vector<std::string> addresses;
    boost::split(addresses, saved, [](char letter) { return letter == '|'; });
    // The tasks are awaited in the order of their addresses, so the saved order holds whichever
    // load ends first.
    std::vector<Task<Dialogue>> loads;
    loads.reserve(addresses.size());
    for (const std::string& address : addresses)
        loads.push_back(LoadDialogue(address));

    std::vector<Dialogue> dialogues;
    dialogues.reserve(loads.size());
    for (const auto& load : loads)
        dialogues.push_back(co_await load);
    // Enqueuing waits until every load is done and has no suspension in between, so nobody sees a
    // half-filled queue. Failed loads are null and skipped: "a|b|c" without b gives a, then c.
    for (const Dialogue& dialogue : dialogues)
        if (dialogue)
            sharedDilogueSettings->Enqueue(dialogue);
    Log::Info("Dialogue Queue Loaded");
}

// The key is taken by value because the coroutine still needs it after suspending. A ContentError
// becomes a null result here, so one bad address does not stop the rest of the queue.
Task<SoCommand_PlayerPrefs::Dialogue> SoCommand_PlayerPrefs::LoadDialogue(std::string key) {
    try {
        if (const Dialogue dialogue = co_await Addressables::LoadAssetAsync<DialougeSettings_BaseClass>(key))
            co_return dialogue;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    Log::Error("Failed to load dialogue: {}", key);
    co_return nullptr;
}
