/*
 * Hides the current item and shows the one that lies direction steps away, wrapping at both ends.
 */
#include "UIAnimation/Demo/Switch.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(UIAnimation::Switch, Component) {
    FIELDS(items, currentIndex);
    OPERATIONS(SwitchMethod);
}

namespace UIAnimation {

void Switch::SwitchMethod(int direction) {
    if (items.empty()) {
        Log::Warning("Items array is empty or null!");
        return;
    }
    const int count = static_cast<int>(items.size());
    items.at(currentIndex)->SetActive(false);
    // A negative step leaves a negative remainder, hence the added count: with 3 items, -4 from 0
    // gives (0 - 1 + 3) % 3 = 2.
    currentIndex = (currentIndex + direction % count + count) % count;
    items[currentIndex]->SetActive(true);
    Log::Info("Current Index: {}, Object: {}", currentIndex, items[currentIndex]->name);
}

} // namespace UIAnimation
