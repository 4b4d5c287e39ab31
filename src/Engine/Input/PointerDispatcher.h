#pragma once

#include <map>

#include "Engine/Input/Input.h"
#include "Engine/Input/Pointer.h"

// Turns the frame's touches into pointer events.
class PointerDispatcher {
public:
    void Dispatch();
    bool IsOverUi(int id) const;
    bool BeganOverUi(int id) const;

private:
    struct State {
        PointerEvent event;
        // From the object under the pointer up to the top of the hierarchy.
        std::vector<Ref<GameObject>> hovered;
        Ref<GameObject> pressed;
        Ref<GameObject> draggable;
        bool sendsEvents = false;
        bool mayClick = false;
        bool overUi = false;
        bool beganOverUi = false;
        bool ended = false;
    };

    void Follow(const Touch& touch);
    // Hovers only, and not while a finger is down.
    void FollowCursor();
    static void Hover(State& state, const Ref<GameObject>& hit);
    static void Press(State& state, const Ref<GameObject>& hit);
    static void Drag(State& state);
    static void Release(State& state, const Ref<GameObject>& hit);

    std::map<int, State> pointers;
    State cursor;
};
