#pragma once

#include <span>

#include "Engine/Render/DrawList.h"

// Draws a line through the points, in the pen's space, with round joins and caps and an edge one real pixel soft.
void AddStroke(DrawList& list, std::span<const Vec2> points, float width, Color color);
