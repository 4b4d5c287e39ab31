/*
 * Gives the word game its two exit buttons, both built on WordGameExit and its Leave. Each sets
 * its button's first state in OnCreated and flips it when the win event arrives.
 */
#pragma once

#include "GamePlay/WordGame/Visit/WordGameManager.h"

class EventSo_WonWordGame;
class SoCommand_SceneManager;

// A button's way back to the village.
class WordGameExit : public VisitReporter {
public:
    Ref<SoCommand_SceneManager> soCommand_SceneManager;
    Ref<EventSo_WonWordGame> eventSo_WonWordGame;

protected:
    void Leave() const;
};

// Until the win.
class Ui_Exit : public WordGameExit {
public:
    Ref<GameObject> gmExitButton;

    void Button_Exit();

protected:
    void OnCreated() override { gmExitButton->SetActive(true); }
    void OnEnabled() override;

private:
    void deactiveExitButton() { gmExitButton->SetActive(false); }
};

// From the win on.
class Ui_LeaveWordGameAfterWin : public WordGameExit {
public:
    Ref<GameObject> gmButton;

    void Button_Leave();

protected:
    // Hidden at creation, whatever state the scene gave it, until the win event shows it.
    void OnCreated() override { gmButton->SetActive(false); }
    void OnEnabled() override;

private:
    void activeLeaveButton() { gmButton->SetActive(true); }
};
