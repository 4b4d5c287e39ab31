#pragma once

#include <vector>

#include "Engine/Core/Math.h"

// A Catmull-Rom curve through the anchors, with so many points put in between each two.
std::vector<Vec2> GetSmoothPoints(const std::vector<Vec2>& anchors, int smoothness);
