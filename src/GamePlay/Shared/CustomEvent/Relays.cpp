/*
 * Registers two relay components, so that content can fill in their callbacks.
 */
#include "GamePlay/Shared/CustomEvent/Relays.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(InvokeOnEnableAndDisable, Component) {
    FIELDS(vantorEvent_OnEnable, vantorEvent_OnDisable);
}

DESCRIBE(AnimatiionEvent, Component) {
    FIELDS(vantorAction);
    OPERATIONS(Trigger);
}
