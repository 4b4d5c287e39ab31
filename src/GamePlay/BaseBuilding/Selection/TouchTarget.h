#pragma once

#include "Engine/Prelude.h"

class Base_Selectable;
class SingleFarm_ResourceMaker;
class SinglePen_ResourceMaker;

// What a finger on the village would pick. At most one is set: a plot comes before a pen, and a pen before its base.
struct TouchTarget {
    Ref<SingleFarm_ResourceMaker> plot;
    Ref<SinglePen_ResourceMaker> pen;
    Ref<Base_Selectable> base;

    // By the frontmost collider of that layer.
    static TouchTarget At(Vec2 screenPoint, std::string_view layer);
};
