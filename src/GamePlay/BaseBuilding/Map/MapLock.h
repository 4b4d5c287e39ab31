#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Prelude.h"

// The mist over the land that is not open yet. Its collider is that land's outline.
class MapLock : public Component, public PressHandler {
public:
    // Where the camera goes to show why the land is closed.
    Ref<GameObject> sign;
    // Its children are the clouds.
    Ref<GameObject> mist;
    // When the player has tried to reach something behind it.
    Callbacks onRefused;

    // Empty for a point of the world that is open.
    static Ref<MapLock> Covering(Vec2 point);

    // Brings the sign into view and calls attention to it.
    void Explain();
    // Lets go of the mist, which outlasts the lock to clear from the sign outwards.
    void Disperse();

    void OnPointerClick(const PointerEvent& event) override;
};
