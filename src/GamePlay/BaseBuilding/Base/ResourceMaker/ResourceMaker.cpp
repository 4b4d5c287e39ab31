/*
 * Takes each unit of goods from payment to the storeroom. The two unit lists own the units and a
 * slot only refers to its own, so a unit moves on by being dropped from one list and created anew
 * in the other. Starting a unit pays first and then fills the slot, the frame scan ripens it once
 * its finish time has passed, and collecting empties the slot. Each of these steps changes the
 * slot before it raises Changed, and raises its production event last, so handlers find the new
 * state and not a half-made one.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseRegistry.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/Resources/Payment.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/ResourceMakerNotifyBox.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_CollectedGood.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_SpawnIcons.h"
#include "GamePlay/Shared/Audio/PlayAudioFromPool.h"

DESCRIBE(ResourceMaker, Component) {
    FIELDS(eventSo_RsourcemakerProducingStarted, eventSo_RsourcemakerProducingFinished,
           eventSo_RsourcemakerProducingCollected, playerResources_SO, soCommand_BaseRegistry, playAudio_StartProducing,
           playAudio_Collect, Prefab_NotifyGeneratedResourceIcon, NotifyIconParent, Prefab_CollectedGood);
}

namespace {

// Every reference to the unit reads as empty afterwards, its slot's included.
template <class Unit>
void Discard(std::vector<std::unique_ptr<Unit>>& units, const Unit* unit) {
    std::erase_if(units, [unit](const std::unique_ptr<Unit>& owned) { return owned.get() == unit; });
}

} // namespace

void ResourceMaker::OnCreated() {
    _dataContainer = GetComponent<Base_DataContainer>();
}

void ResourceMaker::OnEnabled() {
    // Needs the container that OnCreated looked up. OnDisabled unregisters the same pair, so the
    // base is listed only while this component is enabled.
    soCommand_BaseRegistry->Register(_dataContainer->enumSo_Base, _dataContainer);
}

void ResourceMaker::OnDisabled() {
    soCommand_BaseRegistry->Unregister(_dataContainer->enumSo_Base, _dataContainer);
}

bool ResourceMaker::HasEnoughResourceToStartProduce(const ResourcesToProduce& row) const {
    if (CanPay(row.RequirementResourcesToProduce))
        return true;
    Log::Info("No Enough Resource To Produce a resource");
    return false;
}

bool ResourceMaker::CanPay(const std::vector<resourceAndPrice>& ingredients) const {
    // Only looks for a missing ingredient and takes nothing; the deduction is left to TryPay.
    return !FindShortfall(*playerResources_SO, CostOf(ingredients), true);
}

// Expects a free slot, because the slot's kind and running unit are overwritten without a look at
// what was there. When payment fails, the slot stays untouched and nothing is raised.
Ref<ProducingResources> ResourceMaker::StartProduceResource(const Ref<ResourcesToProduce>& row, SlotConfig& slot) {
    if (!TryPay(*playerResources_SO, CostOf(row->RequirementResourcesToProduce)))
        return nullptr;
    // The finish is a point in time, not a countdown: a ProduceTime of 10 started at 12:00:00 UTC
    // finishes at 12:00:10, however many frames run in between.
    PutProducingUnit(slot, row, Time::UtcNow().AddSeconds(row->ProduceTime));
    playAudio_StartProducing->Play();
    Changed.Raise();
    AnnounceStart(slot);
    return slot.CurrentProducingResource;
}

// The slot must hold a running unit, since its finish time is read without a check.
void ResourceMaker::AnnounceStart(const SlotConfig& slot) {
    eventSo_RsourcemakerProducingStarted->Raise(
        BuildProducingEventData(slot.enumSo_ResourceType, slot.CurrentProducingResource->FinishTimeUtc, slot));
}

// Backwards, so that a unit which a handler starts meanwhile waits for the next frame.
void ResourceMaker::Producing() {
    // With three units, ripening index 1 leaves two, and a unit started by a handler lands at
    // index 2, which the countdown has already passed. The test comes before the decrement, so an
    // empty list is never indexed.
    for (std::size_t i = producingResources.size(); i-- > 0;) {
        ProducingResources& unit = *producingResources[i];
        LimitWait(unit.FinishTimeUtc, unit.FinalTime());
        if (!unit.IsFinished())
            continue;
        if (const Ref<SlotConfig> slot = SlotHolding(unit)) {
            Ripen(*slot, unit.FinishTimeUtc);
        } else {
            // A unit that no slot refers to still becomes a produced one with an icon, but raises
            // neither Changed nor the finished event. Its kind is read here, so it can be
            // discarded only afterwards.
            ShowProducedResourceIcon(*AddProducedUnit(unit.EnumSo_ResourceType));
            Discard(producingResources, &unit);
        }
    }
}

// The finish time comes by value because the first step destroys the unit it was read from, while
// the event at the end still needs it.
void ResourceMaker::Ripen(SlotConfig& slot, DateTime finishTimeUtc) {
    Discard(producingResources, slot.CurrentProducingResource.Get());
    // Takes the kind from the slot, which keeps it when its running unit goes.
    PutProducedUnit(slot);
    ShowProducedResourceIcon(*slot.CurrentProducedResource);
    Changed.Raise();
    eventSo_RsourcemakerProducingFinished->Raise(
        BuildProducingEventData(slot.enumSo_ResourceType, finishTimeUtc, slot));
}

// Kind and place are read before Take, which clears the slot that they depend on.
bool ResourceMaker::CollectProducedResource(SlotConfig& slot) {
    const Ref<EnumSo_ResourceType> kind = slot.enumSo_ResourceType;
    GameObject& place = PlaceOf(slot);
    if (!Take(slot))
        return false;
    ShowCollected(kind, 1, place);
    return true;
}

void ResourceMaker::CollectAll() {
    struct Taken {
        Ref<EnumSo_ResourceType> kind;
        int amount = 0;
    };
    // One entry for each kind, in the order first met, so that each kind gets a single pop-up:
    // ready slots of kinds A, B, A give A with 2 and B with 1.
    std::vector<Taken> taken;
    for (const Ref<SlotConfig>& slot : Slots()) {
        if (!slot->IsReady())
            continue;
        const Ref<EnumSo_ResourceType> kind = slot->enumSo_ResourceType;
        // The slot was just found ready, so a refusal means a full storeroom, and later slots
        // would fare no better. With room for two and four ready slots, two are collected and the
        // loop ends at the third.
        if (!Take(*slot))
            break;
        auto counted = std::ranges::find(taken, kind, &Taken::kind);
        // A new entry starts at amount 0, and the increment below counts its first unit.
        if (counted == taken.end())
            counted = taken.insert(counted, {kind});
        ++counted->amount;
    }
    for (const auto& [kind, amount] : taken)
        ShowCollected(kind, amount, *NotifyIconParent);
    // An open maker panel shows the emptied slots; a closed one stays closed, which RefreshIfOpen alone would not do.
    if (!taken.empty() && Scene::Find<Ui_ResourceMaker_SpawnIcons>())
        Ui_ResourceMaker_SpawnIcons::RefreshIfOpen();
}

bool ResourceMaker::Take(SlotConfig& slot) {
    if (!slot.IsReady())
        return false;
    // Room is checked before anything changes, so a refused collect leaves the unit, its icon and
    // the slot as they were.
    if (!playerResources_SO->IsValidToIncrease(1)) {
        Log::Info("StoreRoom Is Full, You Can not collect this produced resource");
        return false;
    }
    // Copied because the slot is cleared before the event that reports the kind.
    const Ref<EnumSo_ResourceType> kind = slot.enumSo_ResourceType;
    playerResources_SO->IncreaseAmount(kind, 1);
    // Must come before the discard, since the unit holds the reference to its icon.
    if (spawnedNotifyBox)
        spawnedNotifyBox->RemoveResourceIcon(slot.CurrentProducedResource->AssociatedNotificationIcon);
    Discard(producedResourceRepo, slot.CurrentProducedResource.Get());
    slot.Clear();
    // The hook runs on the emptied slot but before Changed, so whatever an override alters is
    // already in place when the saver writes.
    Collected(slot);
    playAudio_Collect->Play();
    Changed.Raise();
    // A collected unit has no finish time left to report, so a default one is sent.
    eventSo_RsourcemakerProducingCollected->Raise(BuildProducingEventData(kind, DateTime{}, slot));
    return true;
}

void ResourceMaker::SkipProduction(SlotConfig& slot) {
    if (!slot.CurrentProducingResource)
        return;
    // The unit stays in the producing list until the scan finds it due. Changed is raised right
    // away, so the saver can record the new finish time before that.
    slot.CurrentProducingResource->FinishTimeUtc = Time::UtcNow();
    Changed.Raise();
}

SlotConfig& ResourceMaker::AddSlot(SlotList& slots) {
    SlotConfig& added = slots.emplace_back();
    Changed.Raise();
    return added;
}

GameObject& ResourceMaker::PlaceOf(SlotConfig&) {
    return *NotifyIconParent;
}

void ResourceMaker::ShowCollected(const Ref<EnumSo_ResourceType>& kind, int amount, GameObject& place) {
    if (Prefab_CollectedGood)
        Instantiate(Prefab_CollectedGood, &place)->Show(playerResources_SO->GetSprite(kind), amount);
}

// The slots keep their kinds here; restoring clears each slot separately.
void ResourceMaker::DropAllUnits() {
    producingResources.clear();
    producedResourceRepo.clear();
}

void ResourceMaker::PutProducingUnit(SlotConfig& slot, const Ref<ResourcesToProduce>& row, DateTime finishTimeUtc) {
    slot.SetEnumSo(row->EnumSo_ResourceType);
    // The list holds pointers, so a unit keeps its address when the list grows, and the slot's
    // reference to it stays good.
    slot.CurrentProducingResource =
        producingResources.emplace_back(std::make_unique<ProducingResources>(row, finishTimeUtc)).get();
}

void ResourceMaker::PutProducedUnit(SlotConfig& slot) {
    // The slot's kind must be set beforehand, as it decides what is produced.
    slot.CurrentProducedResource = AddProducedUnit(slot.enumSo_ResourceType);
}

void ResourceMaker::RebuildNotifyBoxAfterLoad() {
    // The member is emptied first, so the first icon shown below creates a fresh box. With no
    // produced units, no box is made at all.
    if (const auto oldBox = std::exchange(spawnedNotifyBox, nullptr))
        oldBox->Owner().Destroy();
    for (const auto& unit : producedResourceRepo)
        ShowProducedResourceIcon(*unit);
}

Ref<SlotConfig> ResourceMaker::SlotHolding(const ProducingResources& unit) {
    for (const Ref<SlotConfig>& slot : Slots())
        if (slot->CurrentProducingResource == &unit)
            return slot;
    return nullptr;
}

Ref<ProducedResourcesRepository> ResourceMaker::AddProducedUnit(const Ref<EnumSo_ResourceType>& kind) {
    return producedResourceRepo.emplace_back(std::make_unique<ProducedResourcesRepository>(kind)).get();
}

void ResourceMaker::ShowProducedResourceIcon(ProducedResourcesRepository& unit) {
    // The box is created with the first icon and reused for later ones.
    if (!spawnedNotifyBox) {
        spawnedNotifyBox = Instantiate(Prefab_NotifyGeneratedResourceIcon, NotifyIconParent);
        spawnedNotifyBox->maker = this;
    }
    spawnedNotifyBox->Owner().SetActive(true);
    // Kept in the unit so that Take can remove exactly this icon.
    unit.AssociatedNotificationIcon = spawnedNotifyBox->SpawnResourceIcons(unit);
}

ResourceMakerProducingEventData ResourceMaker::BuildProducingEventData(const Ref<EnumSo_ResourceType>& kind,
                                                                       DateTime finishTimeUtc,
                                                                       const SlotConfig& slot) const {
    return {_dataContainer, kind, finishTimeUtc, SlotKeyOf(slot)};
}
