/*
 * Shows the released word with the animator state for its verdict, until the next letter is
 * entered. Verdicts rest on the level's full lists and on the words tried so far, not on what
 * remains to be found.
 */
#include "GamePlay/WordGame/Checks/Ui_WordVerdict.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/WordGame/SoCommand_WordGameStates.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_WordVerdict, Component) {
    FIELDS(sharedTargetWord_So, onLetterBoxClickedDown, onMainCircleClickedUp, animator, label);
}

void Ui_WordVerdict::OnEnabled() {
    Listen(onLetterBoxClickedDown->OnLetterBoxClickedDown, &Ui_WordVerdict::Hide);
    Listen(onMainCircleClickedUp->OnMainCircleClickedUp, &Ui_WordVerdict::Show);
}

void Ui_WordVerdict::Show(const std::string& word) {
    label->SetText(word);
    // Must come before the word is recorded, or every listed word would be Repeated on its first
    // try.
    animator->Play(VerdictOn(word));
    tried.push_back(word);
}

void Ui_WordVerdict::Hide() {
    animator->Play("Hidden");
}

std::string_view Ui_WordVerdict::VerdictOn(const std::string& word) const {
    const TargetWorlds_So& level = *sharedTargetWord_So->SharedTargetWorlds_So;
    const bool isTarget = ListsWord(level.AllTargetWords, word);
    // Unlisted words leave before the record is consulted, so a wrong word stays Wrong however
    // often it is tried.
    if (!isTarget && !ListsWord(level.AllExtraWord, word))
        return "Wrong";
    if (ListsWord(tried, word))
        return "Repeated";
    return isTarget ? "Found" : "Extra";
}
