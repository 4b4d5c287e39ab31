/*
 * Picks out the touches that the camera and selection code may act on. Touches at positions that
 * are not finite are passed over, and those that began on the interface stay with it.
 */
#include "GamePlay/BaseBuilding/Camera/VillageTouches.h"

#include "Engine/Input/Pointer.h"

namespace {

// The primary touch decides first. The others are searched only when it neither has the event nor
// is held, so a second finger cannot press or release anything under a held first one.
const Touch* FindTouchThat(bool Touch::* happened) {
    const Touch& primary = Input::PrimaryTouch();
    if (primary.*happened)
        return IsFinite(primary.position) ? &primary : nullptr;
    if (IsUsableTouch(primary))
        return nullptr;
    for (const Touch& touch : Input::Touches())
        if (touch.*happened && IsFinite(touch.position))
            return &touch;
    return nullptr;
}

} // namespace

bool IsUsableTouch(const Touch& touch) {
    return touch.held && IsFinite(touch.position);
}

bool BelongsToInterface(const Touch& touch) {
    return Pointer::IsOverUi(touch.id) || Pointer::BeganOverUi(touch.id);
}

// The array points at the touches of Input and copies nothing, so call this anew on each frame.
Fingers Fingers::Down() {
    Fingers fingers;
    for (const Touch& touch : Input::Touches())
        if (fingers.count < 2 && IsUsableTouch(touch))
            fingers.touches[fingers.count++] = &touch;
    return fingers;
}

// Empty slots pass, so this is true with no finger down; callers check the count as well.
bool Fingers::AreOnTheMap() const {
    return std::ranges::none_of(
        touches, [](const Touch* touch) { return touch && (BelongsToInterface(*touch) || !IsFinite(touch->delta)); });
}

Vec2 Fingers::Center() const {
    return (touches[0]->position + touches[1]->position) / 2.0f;
}

Vec2 Fingers::CenterMove() const {
    return (touches[0]->delta + touches[1]->delta) / 2.0f;
}

// The gap now minus the gap a frame ago, which is found by taking the deltas back. Fingers 300
// pixels apart that each moved 10 outwards were 280 apart, so the result is 20.
float Fingers::PinchChange() const {
    const Vec2 between = touches[0]->position - touches[1]->position;
    return glm::length(between) - glm::length(between - (touches[0]->delta - touches[1]->delta));
}

const Touch* PressedTouch() {
    return FindTouchThat(&Touch::pressedThisFrame);
}

const Touch* ReleasedTouch() {
    return FindTouchThat(&Touch::releasedThisFrame);
}
