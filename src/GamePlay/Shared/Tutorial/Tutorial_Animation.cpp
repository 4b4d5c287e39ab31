/*
 * Puts a pointer on a target and, if asked, sends the camera there first.
 */
#include "GamePlay/Shared/Tutorial/Tutorial_Animation.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Camera.h"
#include "GamePlay/BaseBuilding/Camera/Camera_MoveToSelectedBase.h"

DESCRIBE(Tutorial_Animation, Component) {
    FIELDS(uiTutorialAnimation_prefab, CameraYaxisOffset, animationPositionOffset);
}

Ref<GameObject> Tutorial_Animation::StartAnim(const Ref<GameObject>& target, bool needCameraMove) const {
    const Vec2 position = target->WorldPosition();
    if (needCameraMove)
        Camera::Main()->GetComponent<Camera_MoveToSelectedBase>()->MoveCameraOnThisBase(position, CameraYaxisOffset);
    // The offset moves only the pointer, not the camera: a target at (10, 4) with offset (0, 2)
    // gets it at (10, 6).
    return Instantiate(uiTutorialAnimation_prefab, target, position + animationPositionOffset);
}
