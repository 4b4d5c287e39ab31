/*
 * Sets up a visit to the word game and then counts what happens in it. OnCreated picks the level,
 * publishes it through sharedTargetWord_So, refills its word lists and prepares the counters.
 * OnEnabled then subscribes to the win and word events, whose handlers write to the same
 * soCommand_WordGameStates.
 */
#include "GamePlay/WordGame/Visit/Manager_Intializer.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/WordGame/SoCommand_WordGameStates.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "DataAssets/WordGame/WordGameLevel_So.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Manager_Intializer, Component) {
    FIELDS(wordGameLevel_So, allTargetWords_So, sharedTargetWord_So, soCommand_WordGameStates, eventSo_WonWordGame,
           eventSo_NewExtraWordFound, eventSo_NewWordFound);
}

void Manager_Intializer::OnCreated() {
    // Must come first, as the later steps work through targetWorlds_So, which it sets. The
    // remaining words are filled from Words, so that list has to be copied before them.
    ChooseTarget();
    fromSoToWorldsArray();
    fillRemainingWords();
    soCommand_WordGameStates->Reset();
    soCommand_WordGameStates->Initialize(static_cast<int>(targetWorlds_So->AllExtraWord.size()),
                                         static_cast<int>(targetWorlds_So->AllTargetWords.size()));
}

void Manager_Intializer::OnEnabled() {
    Listen(eventSo_WonWordGame->OnWonWordGame, &Manager_Intializer::OnWin);
    Listen(eventSo_NewWordFound->OnNewWordFound, &Manager_Intializer::OnNewWordFound);
    Listen(eventSo_NewExtraWordFound->OnExtraWordFound, &Manager_Intializer::OnNewExtraWordFound);
}

void Manager_Intializer::ChooseTarget() {
    // The level is written back only when PlayedIndex changes it. With ten levels, a saved 10
    // becomes 9, and the lookup below then reads the corrected value.
    if (const int level = wordGameLevel_So->GetLevel(); level != allTargetWords_So->PlayedIndex(level))
        wordGameLevel_So->SetLevel(allTargetWords_So->PlayedIndex(level));
    targetWorlds_So = allTargetWords_So->AllTargetWords.at(wordGameLevel_So->GetLevel());
    sharedTargetWord_So->SharedTargetWorlds_So = targetWorlds_So;
}

void Manager_Intializer::fromSoToWorldsArray() {
    targetWorlds_So->Words = targetWorlds_So->AllTargetWords;
}

void Manager_Intializer::fillRemainingWords() {
    targetWorlds_So->RemainingWords = targetWorlds_So->Words;
}

void Manager_Intializer::OnWin() {
    soCommand_WordGameStates->HasWin = true;
    Log::Info("HasWin: True");
}

void Manager_Intializer::OnNewWordFound() {
    // Each event counts, so a word announced twice would be counted twice.
    const int found = ++soCommand_WordGameStates->WordFound;
    Log::Info("WordFound: {}", found);
}

void Manager_Intializer::OnNewExtraWordFound() {
    const int found = ++soCommand_WordGameStates->ExtraWordFound;
    Log::Info("ExtraWordFound: {}", found);
}
