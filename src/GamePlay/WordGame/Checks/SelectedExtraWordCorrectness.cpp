/*
 * Strikes extra words off a private list as they are selected, so that a word found once is not
 * announced again by a later selection.
 */
#include "GamePlay/WordGame/Checks/SelectedExtraWordCorrectness.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/WordGame/SoCommand_WordGameStates.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/Audio/PlayAudio.h"

DESCRIBE(SelectedExtraWordCorrectness, Component) {
    FIELDS(sharedTargetWord_So, eventSo_NewExtraWordFound, playAudio, OnMainCircleClickedUp);
}

void SelectedExtraWordCorrectness::OnEnabled() {
    Listen(OnMainCircleClickedUp->OnMainCircleClickedUp, &SelectedExtraWordCorrectness::CheckWord);
}

void SelectedExtraWordCorrectness::OnFirstFrame() {
    // A copy, because the level's own list must stay whole for those that look words up in it.
    remainingExtraWords = sharedTargetWord_So->SharedTargetWorlds_So->AllExtraWord;
}

void SelectedExtraWordCorrectness::CheckWord(const std::string& selected) {
    // Counts what it erases: a word listed twice is announced twice at once, and an unlisted one
    // not at all.
    const auto finds = std::erase_if(remainingExtraWords, [&](const auto& word) { return IsSameWord(word, selected); });
    for (std::size_t i = 0; i < finds; ++i) {
        eventSo_NewExtraWordFound->Invoke(selected);
        if (playAudio)
            playAudio->Play();
        Log::Info("EXTRA WORD, MATCH ✔ : {}", selected);
    }
}
