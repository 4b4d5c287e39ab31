/*
 * Fills a cell with its letter under a hidden tile, and later flies that tile in to the cell.
 */
#include "GamePlay/WordGame/Board/Ui_TargetEmptyBox.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_TargetEmptyBox, Component) {
    FIELDS(_text, tile, animator, flightSeconds);
}

void Ui_TargetEmptyBox::setTextLetter(const std::string& letter) {
    _text->SetText(letter);
    tile->SetActive(false);
}

void Ui_TargetEmptyBox::Reveal(Vec2 from, float delay) {
    // An active tile has been revealed already, even if it is still in flight.
    if (tile->IsActive()) {
        Tween::After(this, delay, [this] { animator->Play("Nudge"); });
        return;
    }
    tile->SetActive(true);
    tile->SetWorldPosition(from);
    // At scale zero the active tile stays unseen until its delay is over.
    tile->transform.scale = Vec2(0);
    Tween::Scale(tile, Vec2(1), flightSeconds).Delayed(delay);
    Tween::Move(tile, Vec2(0), flightSeconds).Delayed(delay).Eased(Ease::InOutCubic).OnComplete(this, [this] {
        animator->Play("Land");
    });
}
