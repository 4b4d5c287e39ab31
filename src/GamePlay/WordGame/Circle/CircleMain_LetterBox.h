#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Prelude.h"
#include "Engine/Ui/UiRaycast.h"

class Animator;
class Event_OnLetterBoxClickedDown;
class Image;
class LineRendererHandler;
class PlayAudio;
class Text;

// One letter on the circle. It announces every time that a finger or a held mouse enters it, and lights up the first
// time.
class CircleMain_LetterBox : public Component, public HoverHandler, public PressHandler, public RaycastFilter {
public:
    Ref<Text> _text;
    Ref<Animator> animation;
    Ref<PlayAudio> playAudio;
    Ref<Event_OnLetterBoxClickedDown> onLetterBoxClickedDown;
    Ref<::Image> Image;
    Color newColor;
    Color OldColor;
    // Less than it looks, so that a finger on its way to the letter after next passes it by.
    float touchRadius = 68;

    std::string baseLetter;
    // It has been entered during this selection.
    bool OnceCheck = false;

    void SetLetter(const std::string& letter);
    void ToDefualtColor();

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    bool TakesTouchAt(Vec2 screenPoint) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void ChangeColor();

    Ref<LineRendererHandler> NewLineRenderer;
};

using LetterBoxes = std::vector<Ref<CircleMain_LetterBox>>;

std::string WordOf(const LetterBoxes& boxes);
// The boxes that spell the word, in order and each at most once; empty when they cannot.
LetterBoxes BoxesFor(std::string_view word, LetterBoxes available);
