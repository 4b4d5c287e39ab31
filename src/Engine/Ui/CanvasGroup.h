#pragma once

#include "Engine/Scene/GameObject.h"

// Fades or locks everything at or below its object. Groups inside groups multiply.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // When off, widgets still stop a touch, but do not answer it.
    bool interactable = true;
    // When off, touches pass through.
    bool blocksRaycasts = true;

    // Whether every group at or above the object is interactable.
    static bool AllowsInteraction(const GameObject& object);
};
