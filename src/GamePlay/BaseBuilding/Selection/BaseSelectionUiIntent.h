#pragma once

#include "Engine/Core/Service.h"

// Tells those who hear a selection what the player means by it.
struct BaseSelectionUiIntent {
    // Set only while a long press selects: the usual panels stay shut, for the decoration panel is about to open.
    inline static RunLocal<bool> PreferShowCosItemPanel;
};
