#pragma once

#include "Engine/Prelude.h"

// Runs content's callbacks as it is switched on and off.
class InvokeOnEnableAndDisable : public Component {
public:
    Callbacks vantorEvent_OnEnable;
    Callbacks vantorEvent_OnDisable;

protected:
    void OnEnabled() override { vantorEvent_OnEnable.Invoke(); }
    void OnDisabled() override { vantorEvent_OnDisable.Invoke(); }
};

// Lets an animation event run content's callbacks.
class AnimatiionEvent : public Component {
public:
    Callbacks vantorAction;

    void Trigger() const { vantorAction.Invoke(); }
};
