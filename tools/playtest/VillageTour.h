#pragma once

#include <functional>
#include <string>
#include <vector>

class Playtest;

// A round of the fully built village and all its panels, on which the benchmark and the tests measure frames.
namespace VillageTour {

struct Stop {
    std::string panel;
    // A script that leads from the plain village to where one more touch opens the panel.
    std::string approach;
    // That touch, and the wait until the panel has come to rest.
    std::function<void(Playtest&)> open;
    // A script that leads back to the plain village.
    std::string leave;
};

// Launches into the village, and leaves it with crops growing and nothing selected.
void Begin(Playtest& play);
// Drags the map around the village, ending where it began.
void Pan(Playtest& play);
std::vector<Stop> Stops();
// There and back.
void VisitWordGame(Playtest& play);

} // namespace VillageTour
