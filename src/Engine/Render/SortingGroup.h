#pragma once

#include "Engine/Scene/GameObject.h"

// What is drawn at or below its object is sorted within the group, and the group takes one place among its neighbours,
// by its own order and height. Canvases stay out of it.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;
};
