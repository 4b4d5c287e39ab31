#pragma once

#include "Engine/Prelude.h"

// Makes pointing fingers.
class Tutorial_Animation : public Component {
public:
    Ref<GameObject> uiTutorialAnimation_prefab;
    // How far below the target a camera move ends.
    float CameraYaxisOffset = 6;
    // In the target's world: units in the village, pixels in the interface.
    Vec2 animationPositionOffset{};

    // The pointer is a child of the target, and is the caller's to destroy.
    Ref<GameObject> StartAnim(const Ref<GameObject>& target, bool needCameraMove) const;
};
