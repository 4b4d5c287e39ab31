/*
 * Collects the host's reports as they arrive and turns them, once a frame, into the touches,
 * mouse, cursor and text that Input exposes. BeginFrame first ages the previous frame's state,
 * then applies reports in order until one has to wait, and last adds the fingers of a simulated
 * pinch.
 */
#include "Engine/Input/InputQueue.h"

#include "Engine/Core/Service.h"

namespace {

constexpr int firstPinchId = 1000;
constexpr float pinchRadius = 40;
constexpr float fastestPinch = 30;

// Fields not named here return to their defaults, which clears the delta and the pressed and
// released flags.
void Age(Touch& touch) {
    touch = {.id = touch.id,
             .phase = touch.held ? TouchPhase::Stationary : TouchPhase::None,
             .position = touch.position,
             .held = touch.held};
}

} // namespace

void InputQueue::CancelAll() {
    // Reports still waiting are dropped, or a queued press could begin a touch after the cancel.
    reports.clear();
    pinchLeft = 0;
    for (const Touch& touch : touches)
        reports.push_back({Report::Cancel, touch.id, touch.position});
    reports.push_back({Report::Cancel, mouse.id, mouse.position});
}

void InputQueue::Pinch(Vec2 center, float spread) {
    pinchCenter = center;
    pinchLeft += spread;
}

void InputQueue::BeginFrame() {
    typed.swap(typing);
    typing.clear();
    cursor = pointing;

    // Touches that ended were shown for one frame and go now. This comes before wasUntouched is
    // taken, so a finger that has just lifted doesn't keep the next from being primary.
    std::erase_if(touches, [](const Touch& touch) { return !touch.held; });
    std::ranges::for_each(touches, Age);
    Age(mouse);
    Age(primary);

    const bool wasUntouched = touches.empty();
    // Stops at the first report that must wait. Later ones wait too, even for other fingers, which
    // keeps the order of arrival.
    const auto waiting = std::ranges::find_if_not(reports, [this](const Report& report) { return Apply(report); });
    reports.erase(reports.begin(), waiting);

    if (primary.held)
        primary = *Find(primary.id);
    else if (wasUntouched && !touches.empty())
        primary = touches.front();
    // Runs after the primary is chosen, so pinch fingers never become it.
    PlayPinch();
}

Touch* InputQueue::Find(int id) {
    if (id == Touch::MouseId)
        return &mouse;
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

bool InputQueue::Apply(const Report& report) {
    Touch* touch = Find(report.id);
    // A touch that began or ended in this frame takes nothing more. A press and release that
    // arrive together are thus seen in two successive frames.
    if (touch && touch->phase != TouchPhase::None && (touch->pressedThisFrame || !touch->held))
        return false;

    if (report.kind == Report::Press) {
        if (!touch)
            touch = &touches.emplace_back();
        *touch = {report.id, TouchPhase::Began, report.position, {}, true, true};
    } else if (touch && touch->held) {
        // The game sees a finger where it has moved to before it sees it lift.
        if (report.kind == Report::Release && touch->phase == TouchPhase::Moved)
            return false;
        // Several moves in one frame add up: from x 10 to 14 to 20 gives a delta of 10.
        touch->delta += report.position - std::exchange(touch->position, report.position);
        touch->held = report.kind == Report::Move;
        touch->releasedThisFrame = report.kind == Report::Release;
        touch->phase = touch->held                ? TouchPhase::Moved
                       : touch->releasedThisFrame ? TouchPhase::Ended
                                                  : TouchPhase::Canceled;
    }
    // A move, release or cancel for a touch that isn't down is used up without effect.
    return true;
}

void InputQueue::PlayPinch() {
    const bool pinching = Find(firstPinchId) != nullptr;
    if (!pinching && (pinchLeft == 0 || !touches.empty())) {
        pinchLeft = 0;
        return;
    }
    // The fingers first appear without moving. A pinch of 70 then plays as 30, 30 and 10, and is
    // cancelled in the frame after.
    const float spread = pinching ? std::clamp(pinchLeft, -fastestPinch, fastestPinch) : 0;
    // Read before the subtraction, so the fingers are still held while the last movement plays.
    const bool goesOn = pinchLeft != 0;
    pinchLeft -= spread;

    // The fingers stay beside the centre and only report their movement, so a pinch can go on for any distance.
    for (const int side : {0, 1}) {
        const Vec2 outward(side == 0 ? -1 : 1, 0);
        Touch& finger = pinching ? *Find(firstPinchId + side) : touches.emplace_back();
        finger = {.id = firstPinchId + side,
                  .phase = goesOn ? TouchPhase::Moved : TouchPhase::Canceled,
                  .position = pinchCenter + outward * pinchRadius,
                  .delta = outward * spread / 2.0f,
                  .held = goesOn};
    }
}

namespace Input {

std::span<const Touch> Touches() {
    return Service<InputQueue>().touches;
}

const Touch& PrimaryTouch() {
    return Service<InputQueue>().primary;
}

const Touch& Mouse() {
    return Service<InputQueue>().mouse;
}

std::optional<Vec2> Cursor() {
    return Service<InputQueue>().cursor;
}

std::string_view TypedText() {
    return Service<InputQueue>().typed;
}

} // namespace Input
