/*
 * Moves the content along one axis by drag, glide and spring. Drag events move it at once and add
 * up the distance, from which OnFrame derives a velocity; after the release OnFrame first springs
 * back any overshoot, and glides only when there is none.
 */
#include "Engine/Ui/ScrollRect.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/ScreenSpace.h"

DESCRIBE(ScrollRect, Component) {
    FIELDS(content, horizontal);
    OPERATIONS(ScrollToStart);
}

namespace {

// Rates are per second.
constexpr float glideDecay = 3;
constexpr float springRate = 14;
constexpr float slowestGlide = 8;
constexpr float dragResistance = 0.35f;

} // namespace

void ScrollRect::ScrollToStart() {
    velocity = 0;
    MoveBy((Owner().LocalRect().PointAt(content->transform.pivot) - content->LocalPosition())[Axis()]);
}

float ScrollRect::Overshoot() const {
    const Rect window = Owner().LocalRect();
    const float hidden = std::max(0.0f, (content->LocalRect().Size() - window.Size())[Axis()]);
    const float pivot = content->transform.pivot[Axis()];
    const float offset = (content->LocalPosition() - window.PointAt(content->transform.pivot))[Axis()];
    // With pivot 1, a window of 100 and content of 300, the offset may run from 0 to 200; at 230
    // this gives -30. Content that fits has no range but 0.
    return std::clamp(offset, hidden * (pivot - 1), hidden * pivot) - offset;
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = 0;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const Vec2 delta = ScreenToLocal(Owner(), event.position) - ScreenToLocal(Owner(), event.position - event.delta);
    const float distance = delta[Axis()] * (Overshoot() == 0 ? 1 : dragResistance);
    MoveBy(distance);
    draggedThisFrame += distance;
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollRect::OnEnabled() {
    dragging = false;
    ScrollToStart();
}

void ScrollRect::OnFrame() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0)
        return;
    if (dragging) {
        // Held still, the velocity halves each frame, so a pause before release ends the glide.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0) / seconds, 0.5f);
    } else if (const float overshoot = Overshoot(); overshoot != 0) {
        velocity = 0;
        // The clamp keeps a long frame from springing past the end: 14 * 0.1 = 1.4 counts as 1.
        MoveBy(std::abs(overshoot) < 0.5f ? overshoot : overshoot * Clamp01(springRate * seconds));
    } else if (std::abs(velocity) > slowestGlide) {
        MoveBy(velocity * seconds);
        velocity *= std::exp(-glideDecay * seconds);
    }
}
