#pragma once

#include <memory>

#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotConfig.h"
#include "GamePlay/Shared/CustomEvent/ResourceMakerProducingEventData.h"

class Base_DataContainer;
class EventSo_RsourcemakerProducingCollected;
class EventSo_RsourcemakerProducingFinished;
class EventSo_RsourcemakerProducingStarted;
class PlayAudioFromPool;
class PlayerResources_SO;
class ResourceMakerNotifyBox;
class SoCommand_BaseRegistry;
class Ui_CollectedGood;

// What the four makers share: a unit is paid for, ripens on the UTC clock (so also while the game is closed), shows an
// icon over the base and is collected into the storeroom. A maker says only where its slots are and what it offers.
// Every event is raised once the maker's own state is complete.
//
// Whenever a unit starts, ripens, is collected or skipped, and whenever a slot is bought, Changed tells the maker's
// saver to write its record to the store, so that whatever flush comes next carries production in step with the
// amounts that paid for it.
class ResourceMaker : public Component {
public:
    Ref<EventSo_RsourcemakerProducingStarted> eventSo_RsourcemakerProducingStarted;
    Ref<EventSo_RsourcemakerProducingFinished> eventSo_RsourcemakerProducingFinished;
    Ref<EventSo_RsourcemakerProducingCollected> eventSo_RsourcemakerProducingCollected;
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<SoCommand_BaseRegistry> soCommand_BaseRegistry;
    Ref<PlayAudioFromPool> playAudio_StartProducing;
    Ref<PlayAudioFromPool> playAudio_Collect;
    Ref<ResourceMakerNotifyBox> Prefab_NotifyGeneratedResourceIcon;
    Ref<GameObject> NotifyIconParent;
    // Rises from where goods were collected. May be empty.
    Ref<Ui_CollectedGood> Prefab_CollectedGood;

    Event<> Changed;

    // In the panel's order.
    virtual std::vector<Ref<ResourcesToProduce>> Products() const = 0;
    // Every slot of every plot, pen or car, in order.
    virtual std::vector<Ref<SlotConfig>> Slots() = 0;
    // What the production events call the slot.
    virtual std::string SlotKeyOf(const SlotConfig& slot) const = 0;

    // A shortfall opens the not-enough alert.
    bool HasEnoughResourceToStartProduce(const ResourcesToProduce& row) const;
    // Pays the ingredients and gives the slot the product's kind; null, and nothing paid, when they are not all there.
    Ref<ProducingResources> StartProduceResource(const Ref<ResourcesToProduce>& row, SlotConfig& slot);
    // Turns the units whose time has come into produced ones. It runs every frame.
    virtual void Producing();
    // False when the slot is not ready or the storeroom is full.
    bool CollectProducedResource(SlotConfig& slot);
    // Moves the running unit's finish time to now, once its price is paid; the next frame's scan completes it.
    void SkipProduction(SlotConfig& slot);
    // A bought slot, free, at the end of one of this maker's lists; its price is paid.
    SlotConfig& AddSlot(SlotList& slots);
    // What a tap on the base's bubble does: collects every ready slot in order, until the storeroom is full.
    void CollectAll();

    // For restoring: these three pay nothing, show nothing and raise nothing.
    void DropAllUnits();
    void PutProducingUnit(SlotConfig& slot, const Ref<ResourcesToProduce>& row, DateTime finishTimeUtc);
    void PutProducedUnit(SlotConfig& slot);
    // Gives every produced unit an icon in a new box.
    virtual void RebuildNotifyBoxAfterLoad();

protected:
    // Overrides add their saver.
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override { Producing(); }
    void OnDisabled() override;

    // A shortfall opens the not-enough alert.
    bool CanPay(const std::vector<resourceAndPrice>& ingredients) const;
    void AnnounceStart(const SlotConfig& slot);
    // Makes the slot ready, shows its icon and announces it.
    void Ripen(SlotConfig& slot, DateTime finishTimeUtc);
    // Where the slot's goods are seen to rise from: over the base, unless the slot is out in the world itself.
    virtual GameObject& PlaceOf(SlotConfig& slot);
    // The slot has just been emptied by a collect.
    virtual void Collected(SlotConfig&) {}

private:
    // Neither shows nor refreshes anything beyond the slot.
    bool Take(SlotConfig& slot);
    void ShowCollected(const Ref<EnumSo_ResourceType>& kind, int amount, GameObject& place);
    Ref<SlotConfig> SlotHolding(const ProducingResources& unit);
    Ref<ProducedResourcesRepository> AddProducedUnit(const Ref<EnumSo_ResourceType>& kind);
    void ShowProducedResourceIcon(ProducedResourcesRepository& unit);
    ResourceMakerProducingEventData BuildProducingEventData(const Ref<EnumSo_ResourceType>& kind,
                                                            DateTime finishTimeUtc, const SlotConfig& slot) const;

    // Both in the order in which their units came.
    std::vector<std::unique_ptr<ProducingResources>> producingResources;
    std::vector<std::unique_ptr<ProducedResourcesRepository>> producedResourceRepo;
    Ref<Base_DataContainer> _dataContainer;
    Ref<ResourceMakerNotifyBox> spawnedNotifyBox;
};
