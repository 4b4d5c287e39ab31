/*
 * Sorts each released word into new target, repeated target, extra or wrong, and plays the
 * matching sound. New ones are taken out of the level's shared RemainingWords, while a private
 * copy of all the target words tells a repeat from a mistake. The test for a new word has to come
 * first, since that copy lists found and unfound words alike.
 */
#include "GamePlay/WordGame/Checks/SelectedWordCorrectness.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/WordGame/SoCommand_WinHandler.h"
#include "DataAssets/WordGame/SoCommand_WordGameStates.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/Audio/PlayAudio.h"

DESCRIBE(SelectedWordCorrectness, Component) {
    FIELDS(sharedTargetWord_So, soCommand_WinHandler, eventSo_NewWordFound, OnMainCircleClickedUp,
           playAudio_CorrectWord, playAudio_Win, playAudio_Incorrect, playAudio_Repetitive);
}

void SelectedWordCorrectness::OnEnabled() {
    Listen(OnMainCircleClickedUp->OnMainCircleClickedUp, &SelectedWordCorrectness::CheckWord);
}

void SelectedWordCorrectness::OnFirstFrame() {
    worlds = sharedTargetWord_So->SharedTargetWorlds_So->AllTargetWords;
}

void SelectedWordCorrectness::TryPlay(const Ref<PlayAudio>& sound) {
    if (sound)
        sound->Play();
}

void SelectedWordCorrectness::CheckWord(const std::string& selected) {
    if (selected.empty())
        return;
    Log::Info("SELECTED = [{}]", selected);
    Log::Info("NORMALIZED SELECTED = [{}]", SoCommand_WordGameStates::NormalizePersian(selected));
    if (TryHandleNewCorrectWord(selected))
        return;
    // No remaining word matched, so a target word that gets here was found earlier.
    if (IsKnownMainWord(selected))
        TryPlay(playAudio_Repetitive);
    else if (!IsKnownExtraWord(selected))
        TryPlay(playAudio_Incorrect);
}

bool SelectedWordCorrectness::TryHandleNewCorrectWord(const std::string& selected) {
    TargetWorlds_So& level = *sharedTargetWord_So->SharedTargetWorlds_So;
    auto& remaining = level.RemainingWords;
    const auto match = std::ranges::find_if(remaining, [&](const auto& word) { return IsSameWord(word, selected); });
    if (match == remaining.end())
        return false;

    // Moved out first, because the erase destroys the element that match points to.
    const std::string word = std::move(*match);
    remaining.erase(match);
    // The count is taken after the erase: with three words left before, listeners are told 2. They
    // get the word as the level spells it, not as it was selected.
    eventSo_NewWordFound->Raise(word, static_cast<int>(level.AllExtraWord.size()), static_cast<int>(remaining.size()));
    // The win is judged only now that the word is gone from the level's remaining ones.
    TryPlay(soCommand_WinHandler->HasWin(level) ? playAudio_Win : playAudio_CorrectWord);
    Log::Info("MATCH ✔ : {}", selected);
    return true;
}

bool SelectedWordCorrectness::IsKnownMainWord(const std::string& selected) const {
    return ListsWord(worlds, selected);
}

bool SelectedWordCorrectness::IsKnownExtraWord(const std::string& selected) const {
    return ListsWord(sharedTargetWord_So->SharedTargetWorlds_So->AllExtraWord, selected);
}
