#pragma once

#include "Engine/Prelude.h"

class Animator;
class Item_DataContainer;
struct CosData;

// Makes, tracks and destroys the decorations of one base level.
class Base_SpawnItem : public Component {
public:
    Ref<GameObject> ItemParent;
    // Has the state "ItemSpawn" and the bool "Spawn".
    Ref<Animator> animator;

    std::vector<Ref<Item_DataContainer>> SpawnedItems;

    // The copy stands at the base's own position, so a template holds its picture at the offset of its slot.
    Ref<Item_DataContainer> SpawnAndTrack(const Ref<Item_DataContainer>& item);
    // The same, for an item that the player picks: a preview.
    Ref<Item_DataContainer> SpawnItem(const Ref<Item_DataContainer>& item) { return SpawnAndTrack(item); }
    // Does nothing for an empty reference.
    void DestroyItem(const Ref<Item_DataContainer>& item);
    // Makes a spawned item the slot's own, and destroys the one that stood there.
    void PutInSlot(CosData& slot, const Ref<Item_DataContainer>& item);

    void PlaySpawnFeedback();
    // For the event that ends the feedback.
    void SetFalse();
};
