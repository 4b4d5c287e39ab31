#pragma once

#include "Engine/Scene/GameObject.h"

// Nothing below its object is drawn or touched outside the object's rectangle (when turned, the box around it).
// It needs no graphic and costs no draw call.
class RectMask : public Component {};
