#pragma once

#include <deque>
#include <random>

#include "playtest/Playtest.h"

// Plays at random, and too fast: it mostly aims at what can be touched, but seldom waits for an animation to end. It
// also uses second fingers, leaves in the middle of gestures, sets the clock either way and restarts.
class Monkey {
public:
    Monkey(Playtest& game, std::uint32_t seed) : game(game), dice(seed) {}

    // At least so many. Throws, naming its last moves, on a caught error, an amount below 0 or a broken screen.
    void Play(int frames);

private:
    struct Target {
        std::string path;
        Vec2 place;
    };

    void Move();
    void Tap();
    void Explore();
    void TapRepeatedly();
    void Hold();
    void Drag();
    void Swipe();
    void UseTwoFingers();
    void Pinch();
    void Dawdle();
    void GoAway();
    void Restart();
    void Interrupt();
    void DoAsTold();

    Target AnyTarget(bool draggable = false);
    Vec2 AnyPlace();
    double AnyAbsence();
    int Between(int from, int to) { return from + static_cast<int>(dice() % (to - from + 1)); }
    bool OneIn(int times) { return Between(1, times) == 1; }
    void Note(std::string move);

    Playtest& game;
    std::mt19937 dice;
    std::map<std::string, int> timesExplored;
    std::deque<std::string> lastMoves;
};
