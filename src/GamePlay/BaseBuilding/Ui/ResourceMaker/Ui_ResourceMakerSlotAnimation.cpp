/*
 * Derives a visual state from the slot on each frame and plays the matching animation when it
 * changes. Enabling resets the remembered state to None, which no slot ever yields, so the first
 * frame always plays one.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlotAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotConfig.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlut.h"

DESCRIBE(Ui_ResourceMakerSlotAnimation, Component) {
    FIELDS(animator, slot);
}

void Ui_ResourceMakerSlotAnimation::OnCreated() {
    if (!animator)
        animator = GetComponent<Animator>();
    if (!slot)
        slot = GetComponent<Ui_ResourceMakerSlut>();
}

Ui_ResourceMakerSlotAnimation::SlotVisualState Ui_ResourceMakerSlotAnimation::GetCurrentState() const {
    const Ref<SlotConfig>& record = slot->slotConfig;
    if (record && record->CurrentProducingResource)
        return SlotVisualState::Producing;
    return slot->IsReadyToCollect() ? SlotVisualState::Ready : SlotVisualState::Empty;
}

void Ui_ResourceMakerSlotAnimation::ApplyState(SlotVisualState state) {
    // The exchange stores the new state and compares it with the old one. Without this check the
    // animation would be started again on every frame.
    if (state == std::exchange(lastState, state))
        return;
    if (state == SlotVisualState::Ready)
        animator->Play("Ready to collect");
    else
        animator->Play(state == SlotVisualState::Producing ? "Producing" : "EmptySLot");
}
