/*
 * Turns seconds into clock text.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/TimerText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

std::string FormatProduceTime(float seconds) {
    // Rounding first absorbs float error: 89.9996 becomes 90000 milliseconds and shows "01:30",
    // not "01:29".
    const long long whole = std::llround(std::max(seconds, 0.0f) * 1000.0) / 1000;
    if (whole >= 3600)
        return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}
