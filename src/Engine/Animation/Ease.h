#pragma once

#include <vector>

#include <boost/describe.hpp>

#include "Engine/Core/Math.h"

// Step holds the start value until the very end.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack, InElastic, OutElastic,
                        InBounce, OutBounce, Step)

// How far along a motion is after the fraction t of its time: exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

// An ease of any shape: a smooth line through [time, progress] points, in order of time.
struct Curve {
    std::vector<Vec2> points{{0, 0}, {1, 1}};
};
BOOST_DESCRIBE_STRUCT(Curve, (), (points))

float Evaluate(const Curve& curve, float t);
