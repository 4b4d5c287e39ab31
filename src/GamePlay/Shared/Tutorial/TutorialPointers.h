#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;

// Keeps a finger on the screen at its object's place, turned as its object is. The finger has a canvas of its own, so
// it is as large and as bright over a base as over a button.
class Tutorial_Pointer : public Component {
public:
    // A canvas whose first child is the fingertip.
    Ref<GameObject> fingerTemplate;
    // Where the fingertip goes, in the pointer's space, which is its target's. For a finger that lies along its target:
    // it touches one end, and leaves the middle to be read. It keeps to the target as it grows or moves.
    Vec2 tip{};

protected:
    void OnEnabled() override;
    void OnAfterFrame() override { Follow(); }
    void OnDisabled() override { ::Destroy(finger); }

private:
    void Follow() const;

    Ref<GameObject> finger;
};

// Shows, over and over, the drag from a product's icon in the open maker's panel to the maker's first free slot.
class Tutorial_DragPointer : public Component {
public:
    Ref<EnumSo_ResourceType> product;
    // A canvas with the children DragFrom, DragTo and DragFinger.
    Ref<GameObject> gestureTemplate;
    // Shown instead while there is nothing to drag; optional.
    Ref<GameObject> fallback;
    // Seconds for one drag, with the rests at both ends.
    float period = 1.8f;

protected:
    void OnEnabled() override;
    void OnAfterFrame() override;
    void OnDisabled() override { ::Destroy(gesture); }

private:
    void Pose(Vec2 from, Vec2 to) const;

    Ref<GameObject> gesture;
    double startTime = 0;
};
