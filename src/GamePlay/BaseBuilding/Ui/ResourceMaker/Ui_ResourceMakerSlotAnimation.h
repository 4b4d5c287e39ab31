#pragma once

#include "Engine/Prelude.h"

class Animator;
class Ui_ResourceMakerSlut;

// Keeps the animator beside a slot widget in the state of the widget's slot.
class Ui_ResourceMakerSlotAnimation : public Component {
public:
    enum class SlotVisualState { None, Empty, Producing, Ready };

    // Both its own object's, unless content names others.
    Ref<Animator> animator;
    Ref<Ui_ResourceMakerSlut> slot;

    // An assigned slot still looks empty.
    SlotVisualState GetCurrentState() const;

protected:
    void OnCreated() override;
    void OnEnabled() override { lastState = SlotVisualState::None; }
    void OnFrame() override { ApplyState(GetCurrentState()); }

private:
    void ApplyState(SlotVisualState state);

    SlotVisualState lastState = SlotVisualState::None;
};
