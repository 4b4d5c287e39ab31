#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"

// Where the host reports input as it arrives. Each frame takes from it what the game then sees through Input.
class InputQueue {
public:
    // The id is the finger's, or Touch::MouseId.
    void Press(int id, Vec2 position) { reports.push_back({Report::Press, id, position}); }
    void Move(int id, Vec2 position) { reports.push_back({Report::Move, id, position}); }
    void Release(int id, Vec2 position) { reports.push_back({Report::Release, id, position}); }
    // Where the mouse is over the window, whether its button is down or not, and that it has left it.
    void Point(Vec2 position) { pointing = position; }
    void StopPointing() { pointing.reset(); }
    // Ends every touch without a release, so that nothing is tapped.
    void CancelAll();

    // Plays two fingers that move apart by that many pixels, or together for a negative number. They are only ever
    // held, never pressed or released, so they zoom and do nothing else.
    void Pinch(Vec2 center, float spread);

    void Type(std::string_view text) { typing += text; }

    void BeginFrame();

    // The frame's state.
    std::vector<Touch> touches;
    Touch primary;
    Touch mouse{.id = Touch::MouseId};
    std::optional<Vec2> cursor;
    std::string typed;

private:
    struct Report {
        enum Kind { Press, Move, Release, Cancel } kind;
        int id;
        Vec2 position;
    };

    // False when the report has to wait for the next frame.
    bool Apply(const Report& report);
    void PlayPinch();
    Touch* Find(int id);

    std::vector<Report> reports;
    std::optional<Vec2> pointing;
    std::string typing;
    Vec2 pinchCenter{};
    float pinchLeft = 0;
};
