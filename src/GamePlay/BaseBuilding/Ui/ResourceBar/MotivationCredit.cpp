/*
 * Turns time away into earned points and the countdown to the next one.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceBar/MotivationCredit.h"

#include <algorithm>
#include <cmath>

MotivationCredit CreditForTimeAway(double remaining, double secondsAway, double step, int room) {
    const auto countdown = [step](double seconds) { return static_cast<float>(std::clamp(seconds, 1.0, step)); };
    const double overshoot = secondsAway - remaining;
    if (overshoot < 0)
        return {0, countdown(-overshoot)};
    // With 30 remaining, 100 away and a step of 60, the overshoot is 70: that gives 1 + 1 = 2
    // points and leaves 60 - 10 = 50 seconds.
    const double points = std::min<double>(std::floor(overshoot / step) + 1, room);
    return {static_cast<int>(points), countdown(step - std::fmod(overshoot, step))};
}
