/*
 * Answers touches on closed land and clears its mist. Explain serves both a click on the lock and
 * a base that Covering finds to lie under it. Disperse hands the mist to tweens that run on
 * without the lock.
 */
#include "GamePlay/BaseBuilding/Map/MapLock.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Input/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "GamePlay/BaseBuilding/Camera/Camera_MoveToSelectedBase.h"

DESCRIBE(MapLock, Component) {
    FIELDS(sign, mist, onRefused);
}

namespace {

constexpr float secondsToFade = 1.2f;
// World units in a second.
constexpr float clearingSpeed = 12;

} // namespace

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

// In real time, for a dialogue may stop the game's.
void MapLock::Disperse() {
    mist->SetParent(Owner().Parent());
    float latest = 0;
    for (const Ref<SpriteRenderer>& cloud : mist->GetComponentsInChildren<SpriteRenderer>()) {
        GameObject& object = cloud->Owner();
        // A cloud 24 units from the sign starts after 24 / 12 = 2 seconds and has faded at 3.2.
        const float delay = glm::distance(object.WorldPosition(), sign->WorldPosition()) / clearingSpeed;
        Tween::Fade(cloud, 0, secondsToFade).Eased(Ease::InOutQuad).Delayed(delay).InRealTime();
        Tween::Scale(&object, object.transform.scale * 1.3f, secondsToFade).Delayed(delay).InRealTime();
        latest = std::max(latest, delay);
    }
    // The farthest cloud starts last, so the mist can go once that one has faded. The lambda holds
    // its own reference, because the lock may be gone by then.
    Tween::After(mist, latest + secondsToFade, [mist = mist] { mist->Destroy(); }).InRealTime();
}

void MapLock::OnPointerClick(const PointerEvent&) {
    Explain();
}
