#pragma once

// What a time away is worth in motivation.
struct MotivationCredit {
    int points = 0;
    float secondsToNext = 0;
};

// Remaining is what was left to the next point on leaving; room is how many points fit below the limit.
MotivationCredit CreditForTimeAway(double remaining, double secondsAway, double step, int room);
