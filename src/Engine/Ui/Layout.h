#pragma once

#include "Engine/Prelude.h"

// Layout runs every frame, just before drawing, so nothing has to be marked for it.

// Lays out the object and everything below it now, for code that needs the sizes at once.
void RebuildLayout(GameObject& object);

// For the frame loop.
void RebuildAllLayouts();

// An enabled ContentSizeFitter sizes it.
bool FitsItsContent(const GameObject& object);

class LayoutElement;
// Its first LayoutElement, enabled or not.
const LayoutElement* ElementOf(const GameObject& object);

// A component that sizes or places objects while it is enabled.
class LayoutController : public Component {};

// Sizes its object around what the object's layout group or text holds.
class ContentSizeFitter : public LayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    Vec2 minSize{};
};

// What a child asks of its parent's layout group. Without one it keeps its own size.
class LayoutElement : public Component {
public:
    // Negative for no preference.
    float preferredWidth = -1;
    float preferredHeight = -1;
    // Its share of the room that is left along a row or column; above 0 it has no length of its own.
    float flexible = 0;
    bool ignoreLayout = false;
};
