#pragma once

#include "Engine/Prelude.h"

class Base_DataContainer;
class DialougeSettings_BaseClass;
class ItemInventory_So;
class Item_DataContainer;
class SharedDilogueSettings;

// Typed access to the saved values, and the keys of the items' states and of the dialogue queue. A missing key reads as
// 0 or empty. Only Save_DialogueSettings forces the store to disk.
class SoCommand_PlayerPrefs : public SharedAsset {
public:
    using Dialogue = Ref<DialougeSettings_BaseClass>;

    Ref<SharedDilogueSettings> sharedDilogueSettings;

    bool HasKey(std::string_view key) const;
    void Save(std::string_view key, int value);
    void Save(std::string_view key, float value);
    void Save(std::string_view key, std::string_view value);
    void Save(const std::string& key, Vec3 value);
    int LoadInt(std::string_view key) const;
    std::string LoadString(std::string_view key) const;
    Vec3 GetVector(const std::string& key) const;

    // A decoration's states; a load gives 1 or 0.
    void Save_ItemAppliedState(bool isApplied, const Ref<Item_DataContainer>& item);
    int Load_ItemAppliedState(const Ref<Item_DataContainer>& item) const;
    void Save_ItemPurchaseState(bool isPurchased, const Ref<Item_DataContainer>& item);
    int Load_ItemPurchaseState(const Ref<Item_DataContainer>& item) const;

    // A collection item's.
    void Save_ItemAppliedState(bool isApplied, const Ref<ItemInventory_So>& item, const Ref<Base_DataContainer>& base);
    int Load_ItemAppliedState(const Ref<ItemInventory_So>& item, const Ref<Base_DataContainer>& base) const;
    void Save_ItemPurchaseState(bool isPurchased, const Ref<ItemInventory_So>& item);
    int Load_ItemPurchaseState(const Ref<ItemInventory_So>& item) const;
    void Save_ItemInventoryCount(int count, const Ref<ItemInventory_So>& item);
    // Stores the item's starting count when none is saved.
    int Load_ItemInventoryCount(const Ref<ItemInventory_So>& item);

    // Writes the queue for the next flush to carry; Save_DialogueSettings also flushes.
    void Write_DialogueSettings(const std::deque<Dialogue>& queue);
    void Save_DialogueSettings(const std::deque<Dialogue>& queue);
    // Empties the shared queue at once, then enqueues in their saved order the dialogues that can be loaded.
    Task<> Load_DialogueSettings();
    // Empty, after an error in the log, for one that cannot be loaded.
    Task<Dialogue> LoadDialogue(std::string key);
};
