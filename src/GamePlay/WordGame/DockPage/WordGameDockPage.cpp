#include "GamePlay/WordGame/DockPage/WordGameDockPage.h"

#include "DataAssets/Shared/SoCommand/SoCommand_SceneManager.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "DataAssets/WordGame/WordGameLevel_So.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/Shared/QuoralIntent/QuoralUtils.h"
#include "GamePlay/WordGame/Visit/Ui_LevelTitle.h"

DESCRIBE(Ui_DockMenu_PlayWordGame, Component) {
    FIELDS(_sceneManager, text_LevelNumer, wordGameLevel_So, allTargetWords_So);
    OPERATIONS(Button_PlawWordGameScene);
}

DESCRIBE(Ui_DockMenu_EndOfWordGame, Component) {
    FIELDS(wordGameLevel_So, allTargetWords_So, endPanel);
    OPERATIONS(OpenAppPage);
}

DESCRIBE(Ui_DockMenu_WordGameShowReward, Ui_LevelReward) {
    FIELDS(WordGameLevel_So, AllTargetWords_So, rewardPanel);
}

void Ui_DockMenu_PlayWordGame::setLevelNumber() {
    text_LevelNumer->SetText(LevelTitle(allTargetWords_So->PlayedIndex(wordGameLevel_So->GetLevel())));
}

void Ui_DockMenu_PlayWordGame::Button_PlawWordGameScene() {
    _sceneManager->LoadScene(_sceneManager->key_WordGameScene, SoCommand_SceneManager::E_LoadingType::Animation);
}

bool Ui_DockMenu_EndOfWordGame::IsFinished() const {
    return wordGameLevel_So->GetLevel() >= allTargetWords_So->LastIndex();
}

void Ui_DockMenu_EndOfWordGame::OpenAppPage() {
    QuoralUtils::OpenAppPage();
}

void Ui_DockMenu_WordGameShowReward::OnEnabled() {
    if (GetComponent<Ui_DockMenu_EndOfWordGame>()->IsFinished())
        rewardPanel->SetActive(false);
    else
        showReward();
}

void Ui_DockMenu_WordGameShowReward::showReward() {
    rewardPanel->SetActive(true);
    const auto& nextTargetWord = AllTargetWords_So->AllTargetWords.at(WordGameLevel_So->GetLevel());
    ShowRewardOf(*nextTargetWord);
}
