#pragma once

#include "Engine/Prelude.h"

class AllTargetWords_So;
class EventSo_NewExtraWordFound;
class EventSo_NewWordFound;
class EventSo_WonWordGame;
class SharedTargetWord_So;
class SoCommand_WordGameStates;
class TargetWorlds_So;
class WordGameLevel_So;

// Chooses the level as the scene is created and keeps the visit's counters.
class Manager_Intializer : public Component {
public:
    Ref<WordGameLevel_So> wordGameLevel_So;
    Ref<AllTargetWords_So> allTargetWords_So;
    Ref<SharedTargetWord_So> sharedTargetWord_So;
    Ref<SoCommand_WordGameStates> soCommand_WordGameStates;
    Ref<EventSo_WonWordGame> eventSo_WonWordGame;
    Ref<EventSo_NewExtraWordFound> eventSo_NewExtraWordFound;
    Ref<EventSo_NewWordFound> eventSo_NewWordFound;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    // Once all the levels are won, the last one repeats.
    void ChooseTarget();
    void fromSoToWorldsArray();
    void fillRemainingWords();
    void OnWin();
    void OnNewWordFound();
    void OnNewExtraWordFound();

    Ref<TargetWorlds_So> targetWorlds_So;
};
