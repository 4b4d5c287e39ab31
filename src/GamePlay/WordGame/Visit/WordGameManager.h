#pragma once

#include "Engine/Prelude.h"

class EventSo_ClosedWordGame;
class SoCommand_WordGameStates;
class WordGameLevel_So;

// What the ways out of the word game share: each tells how the visit went.
class VisitReporter : public Component {
public:
    Ref<WordGameLevel_So> wordGameLevel_So;
    Ref<SoCommand_WordGameStates> soCommand_WordGameStates;
    Ref<EventSo_ClosedWordGame> eventSo_ClosedWordGame;

protected:
    void ReportVisit() const;
};

// Times the visit, and reports it when the game quits in the middle of it.
class WordGameManager : public VisitReporter {
protected:
    void OnFrame() override { gameTimeRecord(); }
    void OnQuit() override { ReportVisit(); }

private:
    void gameTimeRecord();

    float gamePlayTime = 0;
};
