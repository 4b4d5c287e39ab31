/*
 * Presents all pens of a base to the shared ResourceMaker as one list of slots, and tracks which
 * pen the panel shows. That takes two things: the current pen and its link to a pen object.
 * SelectPen sets both, while UnlinkCurrentPen clears only the link, so ShownPen turns empty
 * although the choice is remembered.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Pen.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/SaveLoadProgress.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SinglePen_ResourceMaker.h"
#include "GamePlay/Shared/CustomEvent/ResourceMakerProducingEventData.h"

DESCRIBE(Base_ResourceMaker_Pen, ResourceMaker) {}

void Base_ResourceMaker_Pen::OnCreated() {
    ResourceMaker::OnCreated();
    Owner().AddComponent<Base_ResourceMaker_Pen_SaveLoadProgress>();
}

std::vector<Ref<ResourcesToProduce>> Base_ResourceMaker_Pen::Products() const {
    std::vector<Ref<ResourcesToProduce>> products;
    // Pens without a product are left out, so a place in this list is not a pen's index.
    for (const Ref<PenConfig>& pen : AllPenConfigs)
        if (pen->ResourceToProduce)
            products.push_back(pen->ResourceToProduce);
    return products;
}

std::vector<Ref<SlotConfig>> Base_ResourceMaker_Pen::Slots() {
    std::vector<Ref<SlotConfig>> all;
    for (const Ref<PenConfig>& pen : AllPenConfigs)
        AppendSlots(all, pen->SlotConfig);
    return all;
}

std::string Base_ResourceMaker_Pen::SlotKeyOf(const SlotConfig& slot) const {
    const auto [penIndex, slotIndex] = TryGetPenSlotIndices(slot);
    return ResourceMakerEventSlotKeys::ForPenSlot(penIndex, slotIndex);
}

SlotIndices Base_ResourceMaker_Pen::TryGetPenSlotIndices(const SlotConfig& slot) const {
    // The second slot of the first pen gives 0 and 1. The pen's index is its place in
    // AllPenConfigs, so the order of that list decides the slot keys.
    for (int pen = 0; pen < std::ssize(AllPenConfigs); ++pen)
        if (const int index = IndexOf(AllPenConfigs[pen]->SlotConfig, slot); index >= 0)
            return {pen, index};
    return {};
}

bool Base_ResourceMaker_Pen::SelectPen(const Ref<PenConfig>& pen, Ref<SinglePen_ResourceMaker> penObject) {
    if (pen && !penObject)
        penObject = ResolvePenMaker(*pen);
    // Checked before anything is assigned, so a failed call leaves the earlier selection and its
    // link as they were.
    if (!pen || !penObject)
        return false;
    CurrentSelectedPenConfig = pen;
    pen->Pen_ResourceMaker = penObject;
    return true;
}

Ref<PenConfig> Base_ResourceMaker_Pen::ShownPen() const {
    return CurrentSelectedPenConfig && CurrentSelectedPenConfig->Pen_ResourceMaker ? CurrentSelectedPenConfig : nullptr;
}

void Base_ResourceMaker_Pen::UnlinkCurrentPen() {
    if (CurrentSelectedPenConfig)
        CurrentSelectedPenConfig->Pen_ResourceMaker = nullptr;
}

Ref<SinglePen_ResourceMaker> Base_ResourceMaker_Pen::ResolvePenMaker(const PenConfig& pen) const {
    // An existing link spares the search through the children.
    if (pen.Pen_ResourceMaker)
        return pen.Pen_ResourceMaker;
    // Each pen object holds its own PenConfig, so the addresses are compared: two pens with equal
    // settings stay distinct. Inactive pens are searched as well.
    for (const auto& candidate : Owner().GetComponentsInChildren<SinglePen_ResourceMaker>(Search::IncludeInactive))
        if (&candidate->PenConfig == &pen)
            return candidate;
    return nullptr;
}
