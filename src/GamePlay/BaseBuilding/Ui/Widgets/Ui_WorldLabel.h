#pragma once

#include "Engine/Prelude.h"

// A piece of interface that stands in the village, such as a base's name, a ready bubble or a notice: it keeps a size
// that the zoom cannot make unreadable, and the screen's edges and the bars over them do not cut it. It places its own
// object each frame, from where that was authored, so an animation belongs on a child.
class Ui_WorldLabel : public Component {
public:
    // Logical pixels of the screen to one unit of its own, whatever the zoom. 0 keeps the authored scale.
    float pixelsPerUnit = 0;
    // Logical pixels along the screen's left, top, right and bottom edges that the rectangle of box stays out of,
    // while its object's own place is on the screen. With no box it may leave the screen.
    Ref<GameObject> box;
    Vec4 margins{};
    // It switches itself off once its own place, having come into the room that the margins leave, goes out of it
    // again: the player has looked elsewhere.
    bool hideWhenAway = false;

protected:
    void OnCreated() override { home = Owner().transform.position; }
    void OnEnabled() override { seen = false; }
    void OnAfterFrame() override;

private:
    Vec2 home{};
    bool seen = false;
};
