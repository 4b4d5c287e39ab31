/*
 * Instantiates decorations under ItemParent, keeps them in SpawnedItems and drives the animator's
 * spawn feedback. A copy enters the list in SpawnAndTrack and leaves it in DestroyItem, which
 * PutInSlot also uses for the slot's former item.
 */
#include "GamePlay/BaseBuilding/Item/Base_SpawnItem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/CosData.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

DESCRIBE(Base_SpawnItem, Component) {
    FIELDS(ItemParent, animator);
    OPERATIONS(SetFalse);
}

Ref<Item_DataContainer> Base_SpawnItem::SpawnAndTrack(const Ref<Item_DataContainer>& item) {
    const Ref<Item_DataContainer> spawned = Instantiate(item, ItemParent, Owner().WorldPosition());
    spawned->Owner().transform.scale = {1, 1};
    // An item that is its own next item would otherwise point at this copy, which goes with its base level.
    spawned->NextItem = item->NextItem;
    SpawnedItems.push_back(spawned);
    return spawned;
}

void Base_SpawnItem::DestroyItem(const Ref<Item_DataContainer>& item) {
    if (!item)
        return;
    item->Owner().Destroy();
    std::erase(SpawnedItems, item);
}

void Base_SpawnItem::PutInSlot(CosData& slot, const Ref<Item_DataContainer>& item) {
    // An empty slot yields null, which DestroyItem ignores. The item must not be the one already
    // in the slot, for that one is destroyed.
    DestroyItem(std::exchange(slot.CreatedItem, item));
}

void Base_SpawnItem::PlaySpawnFeedback() {
    SetFalse();
    animator->Play("ItemSpawn");
    animator->SetBool("Spawn", true);
}

void Base_SpawnItem::SetFalse() {
    animator->SetBool("Spawn", false);
}
