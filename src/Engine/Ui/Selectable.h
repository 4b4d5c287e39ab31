#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Prelude.h"

class CanvasGroup;
class Image;
class Sprite;

// A widget that the player operates. It shows on one image when it is pressed or cannot be used, and takes the touch
// either way.
class Selectable : public Component, public PressHandler {
public:
    // Its own object's, unless content names another.
    Ref<Image> targetImage;
    // Where no sprite is given for a state, the image is tinted instead.
    Ref<Sprite> pressedSprite;
    Ref<Sprite> disabledSprite;
    Color pressedTint{0.88f, 0.88f, 0.88f};
    Color disabledTint{0.62f, 0.62f, 0.62f, 0.8f};
    // Optional: a group around the whole widget, faded while it cannot be used, for a widget of several parts such as a
    // slider. Its alpha is the widget's.
    Ref<CanvasGroup> targetGroup;
    float disabledAlpha = 0.5f;
    // What every widget of its kind does on a click, such as play a sound; it runs before all else.
    Callbacks feedback;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    // It is interactable, and so is every canvas group above it.
    bool Answers() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend Description<Selectable>;

    void ShowState();

    bool interactable = true;
    bool pressed = false;
};
