#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;

// Finds what the tutorial and the dialogue companions point at. Each is empty when the scene has no such thing.
namespace TutorialTargets {

Ref<GameObject> Farm();
Ref<GameObject> Carpentry();
Ref<GameObject> Storeroom();
// The dock's buttons count from the left.
Ref<GameObject> DockButton(std::size_t index);

// In the open maker's panel.
Ref<GameObject> ProductIcon(const Ref<EnumSo_ResourceType>& product);
// The first that is free among the open panel's slots, or else among the selected farm's plots.
Ref<GameObject> FreeSlot();

} // namespace TutorialTargets
