#include "GamePlay/BaseBuilding/Map/MapLock.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Input/Collider.h"
#include "Engine/Render/Camera.h"
#include "GamePlay/BaseBuilding/Camera/Camera_MoveToSelectedBase.h"

DESCRIBE(MapLock, Component) {
    FIELDS(sign, onRefused);
}

Ref<MapLock> MapLock::Covering(Vec2 point) {
    for (const Ref<Collider>& collider : Physics::OverlapPointAll(point))
        if (const auto lock = collider->GetComponent<MapLock>())
            return lock;
    return nullptr;
}

void MapLock::Explain() {
    Camera::Main()->GetComponent<Camera_MoveToSelectedBase>()->MoveCameraOnThisBase(sign->WorldPosition(), 0.0f);
    onRefused.Invoke();
}

void MapLock::OnPointerClick(const PointerEvent&) {
    onRefused.Invoke();
}
