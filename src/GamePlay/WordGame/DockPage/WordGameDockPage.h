#pragma once

#include "GamePlay/WordGame/Reward/Ui_LevelReward.h"

class AllTargetWords_So;
class SoCommand_SceneManager;
class WordGameLevel_So;

// The parts of the dock's word-game page. The dock makes the page anew each time, so they look at the saved level only
// when they are enabled.

// Names the level that the game will play, and starts it.
class Ui_DockMenu_PlayWordGame : public Component {
public:
    Ref<SoCommand_SceneManager> _sceneManager;
    Ref<Text> text_LevelNumer;
    Ref<WordGameLevel_So> wordGameLevel_So;
    Ref<AllTargetWords_So> allTargetWords_So;

    void Button_PlawWordGameScene();

protected:
    void OnEnabled() override { setLevelNumber(); }

private:
    void setLevelNumber();
};

// Stands the letters of the level that the game will play on a circle, as its wheel will hold them.
class Ui_DockMenu_NextLevelLetters : public Component {
public:
    Ref<WordGameLevel_So> wordGameLevel_So;
    Ref<AllTargetWords_So> allTargetWords_So;
    // Shows its letter in the text of its child Glyph.
    Ref<GameObject> letterPrefab;
    Ref<GameObject> parent;
    float radius = 134;
    // Degrees anticlockwise from the right.
    float startAngle = 90;

protected:
    void OnEnabled() override;
};

// Sends a player who has run out of new levels to the store.
class Ui_DockMenu_EndOfWordGame : public Component {
public:
    Ref<WordGameLevel_So> wordGameLevel_So;
    Ref<AllTargetWords_So> allTargetWords_So;
    Ref<GameObject> endPanel;

    // From the last level on, which is the one that repeats.
    bool IsFinished() const;
    void OpenAppPage();

protected:
    void OnEnabled() override { CheckWordGameFinished(); }

private:
    void CheckWordGameFinished() { endPanel->SetActive(IsFinished()); }
};

// Shows what the next level pays, until the end panel of the same object takes its place.
class Ui_DockMenu_WordGameShowReward : public Ui_LevelReward {
public:
    Ref<::WordGameLevel_So> WordGameLevel_So;
    Ref<::AllTargetWords_So> AllTargetWords_So;
    Ref<GameObject> rewardPanel;

protected:
    void OnEnabled() override;

private:
    void showReward();
};
