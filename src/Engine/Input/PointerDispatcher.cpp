/*
 * Finds what lies under each touch and the hovering mouse, and sends the enter, press, drag, drop
 * and exit events that follow from it. Dispatch runs once a frame, after the input queue has begun
 * it, and keeps a State for each touch id from its first frame until the frame after its end.
 * Within Follow, hovering is updated before a press, and a release is handled before the final
 * exits.
 */
#include "Engine/Input/PointerDispatcher.h"

#include "Engine/Input/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/UiRaycast.h"

namespace {

// Logical pixels from the press.
constexpr float dragThreshold = 15;
constexpr float clickSlop = 30;

template <class Handler>
bool Handles(const std::unique_ptr<Component>& component) {
    return component->IsActiveAndEnabled() && component->As<Handler>();
}

// Climbs from the object to its parents. An object whose handlers are all disabled is passed over,
// and the result is null when none is found.
template <class Handler>
Ref<GameObject> NearestHandler(Ref<GameObject> object) {
    while (object && std::ranges::none_of(object->Components(), Handles<Handler>))
        object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<GameObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // By index: a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        // Checked anew for each component, as an earlier handler may have disabled this one. Null
        // objects end the loop at once, so callers needn't test for them.
        if (!Handles<Handler>(object->Components()[i]))
            continue;
        Component& component = *object->Components()[i];
        Guarded(&component, [&] { (component.As<Handler>()->*method)(event); });
    }
}

std::vector<Ref<Collider>> CollidersAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Physics::OverlapPointAll(camera->ScreenToWorldPoint(screenPoint)) : std::vector<Ref<Collider>>();
}

} // namespace

void PointerDispatcher::Dispatch() {
    // Ended pointers are kept until now so that IsOverUi and BeganOverUi still answer in the frame
    // of the release. An id that is used again starts with a fresh State.
    std::erase_if(pointers, [](const auto& pointer) { return pointer.second.ended; });
    FollowCursor();
    for (const Touch& touch : Input::Touches())
        Follow(touch);
    if (Input::Mouse().phase != TouchPhase::None)
        Follow(Input::Mouse());
}

void PointerDispatcher::FollowCursor() {
    // While any touch exists there is no position, so whatever the cursor was hovering gets its
    // exit.
    const std::optional<Vec2> position = Input::Touches().empty() ? Input::Cursor() : std::nullopt;
    if (!position && cursor.hovered.empty())
        return;
    const std::vector<Ref<GameObject>> hits =
        position ? Pointer::RaycastAll(*position) : std::vector<Ref<GameObject>>();
    // Without a position the last one stays, and the exit events carry it.
    cursor.event.position = position.value_or(cursor.event.position);
    Hover(cursor, hits.empty() ? nullptr : hits.front());
}

bool PointerDispatcher::IsOverUi(int id) const {
    const auto found = pointers.find(id);
    return found != pointers.end() && found->second.overUi;
}

bool PointerDispatcher::BeganOverUi(int id) const {
    const auto found = pointers.find(id);
    return found != pointers.end() && found->second.beganOverUi;
}

void PointerDispatcher::Follow(const Touch& touch) {
    State& state = pointers[touch.id];
    state.event.id = touch.id;
    state.event.position = touch.position;
    state.event.delta = touch.delta;
    state.event.pressed = touch.held;
    state.ended = !touch.held;
    // Stays set once the press is seen. The fingers of a simulated pinch never report one, so they
    // update overUi but send no events.
    state.sendsEvents |= touch.pressedThisFrame;

    const std::vector<Ref<GameObject>> hits = Pointer::RaycastAll(touch.position);
    // A cancelled touch hits nothing, so its release brings neither a click nor a drop.
    const Ref<GameObject> hit = hits.empty() || touch.phase == TouchPhase::Canceled ? nullptr : hits.front();
    state.overUi = hit && hit->Peek<Graphic>();
    if (!state.sendsEvents)
        return;

    Hover(state, hit);
    if (touch.pressedThisFrame)
        Press(state, hit);
    else if (touch.delta != Vec2())
        Drag(state);
    if (state.ended) {
        Release(state, hit);
        Hover(state, nullptr);
    }
}

void PointerDispatcher::Hover(State& state, const Ref<GameObject>& hit) {
    std::vector<Ref<GameObject>> now;
    for (Ref<GameObject> object = hit; object; object = object->Parent())
        now.push_back(object);
    // Only the difference between the two paths gets events. Moving from one button to another in
    // the same panel sends an exit and an enter to the buttons and nothing to the panel.
    const auto before = std::exchange(state.hovered, now);
    for (const auto& object : before)
        if (std::ranges::count(now, object) == 0)
            Send(object, &HoverHandler::OnPointerExit, state.event);
    for (const auto& object : now)
        if (std::ranges::count(before, object) == 0)
            Send(object, &HoverHandler::OnPointerEnter, state.event);
}

void PointerDispatcher::Press(State& state, const Ref<GameObject>& hit) {
    state.event.pressPosition = state.event.position;
    // The two searches are separate, so a button inside a list can take the press while the list
    // becomes draggable.
    state.pressed = NearestHandler<PressHandler>(hit);
    state.draggable = NearestHandler<DragHandler>(hit);
    state.mayClick = true;
    state.beganOverUi = state.overUi;
    Send(state.pressed, &PressHandler::OnPointerDown, state.event);
}

void PointerDispatcher::Drag(State& state) {
    PointerEvent& event = state.event;
    const float distance = glm::distance(event.position, event.pressPosition);
    // Once lost, the click doesn't come back, even if the pointer returns to where it was pressed.
    if (distance > clickSlop)
        state.mayClick = false;
    if (state.draggable && distance >= dragThreshold) {
        // Emptying draggable lets a drag begin only once per press. With a press at x 0 and moves
        // to 10 and then 16, the second move begins it, with a delta of 16 rather than 6.
        event.dragged = std::exchange(state.draggable, nullptr);
        event.delta = event.position - event.pressPosition;
        state.mayClick = false;
        // A button in a list lets go when the list starts to scroll.
        if (state.pressed != event.dragged)
            Send(std::exchange(state.pressed, nullptr), &PressHandler::OnPointerUp, event);
        Send(event.dragged, &DragHandler::OnBeginDrag, event);
    }
    // Also runs in the frame the drag begins, right after OnBeginDrag. Before that, dragged is
    // null and nothing is sent.
    Send(event.dragged, &DragHandler::OnDrag, event);
}

void PointerDispatcher::Release(State& state, const Ref<GameObject>& hit) {
    const PointerEvent& event = state.event;
    Send(state.pressed, &PressHandler::OnPointerUp, event);
    // The press handler is looked up again from what is under the pointer now, so releasing over
    // another child of the same button still clicks.
    if (state.mayClick && state.pressed == NearestHandler<PressHandler>(hit))
        Send(state.pressed, &PressHandler::OnPointerClick, event);
    if (event.dragged)
        Send(NearestHandler<DropHandler>(hit), &DropHandler::OnDrop, event);
    Send(event.dragged, &DragHandler::OnEndDrag, event);
}

namespace Pointer {

bool IsOverUi(int id) {
    return Service<PointerDispatcher>().IsOverUi(id);
}

bool BeganOverUi(int id) {
    return Service<PointerDispatcher>().BeganOverUi(id);
}

bool IsOnScreen(Vec2 screenPoint) {
    return Service<Screen>().Bounds().Contains(screenPoint);
}

std::vector<Ref<GameObject>> RaycastAll(Vec2 screenPoint) {
    std::vector<Ref<GameObject>> objects;
    if (!IsOnScreen(screenPoint))
        return objects;
    // Graphics are added before colliders, so the interface covers the world. Duplicates stay: an
    // object hit through both is listed twice.
    for (const auto& graphic : RaycastUi(screenPoint))
        objects.emplace_back(&graphic->Owner());
    for (const auto& collider : CollidersAt(screenPoint))
        objects.emplace_back(&collider->Owner());
    return objects;
}

} // namespace Pointer
