/*
 * Turns pointer events on a letter into announcements and a highlight, and converts between boxes
 * and words. Each box registers with the LineRendererHandler, which resets its colour and its
 * OnceCheck when a selection ends.
 */
#include "GamePlay/WordGame/Circle/CircleMain_LetterBox.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/WordGame/SoCommand_WordGameStates.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/Shared/Audio/PlayAudio.h"
#include "GamePlay/WordGame/Circle/LineRendererHandler.h"

DESCRIBE(CircleMain_LetterBox, Component) {
    FIELDS(_text, animation, playAudio, onLetterBoxClickedDown, Image, newColor, OldColor, touchRadius);
}

void CircleMain_LetterBox::OnCreated() {
    NewLineRenderer = Scene::Find<LineRendererHandler>();
}

void CircleMain_LetterBox::OnEnabled() {
    NewLineRenderer->RegisterOnceCheck(this);
}

void CircleMain_LetterBox::SetLetter(const std::string& letter) {
    baseLetter = letter;
    _text->SetText(letter);
}

void CircleMain_LetterBox::ChangeColor() {
    Image->color = newColor;
}

void CircleMain_LetterBox::ToDefualtColor() {
    Image->color = OldColor;
}

void CircleMain_LetterBox::OnPointerEnter(const PointerEvent& event) {
    // A mouse passing by with no button down is not a finger on the letter.
    if (!event.pressed)
        return;
    // Sent ahead of the OnceCheck test, because sliding back onto a lit letter must still reach
    // the listener that takes the last letter off.
    onLetterBoxClickedDown->InvokeEvent(this);
    // Sets the flag and tests its old value in one go, so the effects below come once per
    // selection.
    if (std::exchange(OnceCheck, true))
        return;
    ChangeColor();
    animation->Play("Pop");
    playAudio->Play();
}

void CircleMain_LetterBox::OnPointerUp(const PointerEvent&) {
    NewLineRenderer->NotifyPointerReleased();
}

bool CircleMain_LetterBox::TakesTouchAt(Vec2 screenPoint) {
    // A circle around the local origin, edge included: with a radius of 68, the point (48, 48) is
    // taken and (60, 40) is not.
    return glm::length(ScreenToLocal(Owner(), screenPoint)) <= touchRadius;
}

std::string WordOf(const LetterBoxes& boxes) {
    std::string word;
    for (const auto& box : boxes)
        word += box->baseLetter;
    return word;
}

LetterBoxes BoxesFor(std::string_view word, LetterBoxes available) {
    LetterBoxes spelling;
    for (const char32_t letter : Utf8::Decode(word)) {
        const auto box = std::ranges::find_if(
            available, [&](const auto& candidate) { return IsSameWord(candidate->baseLetter, Utf8::Encode(letter)); });
        if (box == available.end())
            return {};
        spelling.push_back(*box);
        // Only the local copy of the list shrinks. A repeated letter needs a second box: ABA on a
        // circle with a single A gives an empty result.
        available.erase(box);
    }
    return spelling;
}
