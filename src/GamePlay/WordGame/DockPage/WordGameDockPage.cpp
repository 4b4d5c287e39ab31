/*
 * Fills the dock's word-game page from two shared assets, the saved level and the list of all
 * levels. The title and the ring of letters pass the saved level through PlayedIndex first, while
 * the end panel and the reward work with the level as saved. The reward asks the end-of-game
 * component on its own object whether the levels have run out before it looks one up.
 */
#include "GamePlay/WordGame/DockPage/WordGameDockPage.h"

#include "DataAssets/Shared/SoCommand/SoCommand_SceneManager.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "DataAssets/WordGame/WordGameLevel_So.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/Shared/QuoralIntent/QuoralUtils.h"
#include "GamePlay/WordGame/Visit/Ui_LevelTitle.h"

DESCRIBE(Ui_DockMenu_PlayWordGame, Component) {
    FIELDS(_sceneManager, text_LevelNumer, wordGameLevel_So, allTargetWords_So);
    OPERATIONS(Button_PlawWordGameScene);
}

DESCRIBE(Ui_DockMenu_NextLevelLetters, Component) {
    FIELDS(wordGameLevel_So, allTargetWords_So, letterPrefab, parent, radius, startAngle);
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

// Many letters are made smaller, so that neighbours do not overlap.
void Ui_DockMenu_NextLevelLetters::OnEnabled() {
    // Cleared before the level is looked up, so a negative index leaves the ring empty instead of
    // showing old letters.
    for (const auto& child : parent->Children())
        child->Destroy();
    const int level = allTargetWords_So->PlayedIndex(wordGameLevel_So->GetLevel());
    if (level < 0)
        return;
    const std::vector<std::string>& letters = allTargetWords_So->AllTargetWords.at(level)->AllLettersInCircleWord;
    const float step = 360 / static_cast<float>(std::max<std::size_t>(letters.size(), 1));
    // The straight distance between two neighbouring centres, less a tenth for a gap. With radius
    // 134 and 6 letters the step is 60 degrees, the distance 134 and the room 120.6, so a letter
    // 150 wide is scaled by about 0.8.
    const float room = 2 * radius * std::sin(glm::radians(step / 2)) * 0.9f;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Ref<GameObject> letter = Instantiate(letterPrefab, parent);
        const float angle = glm::radians(step * static_cast<float>(i) + startAngle);
        letter->transform.position = radius * Vec2(std::cos(angle), std::sin(angle));
        letter->transform.scale *= std::min(1.0f, room / letter->transform.size.x);
        letter->Child("Glyph")->GetComponent<Text>()->SetText(letters[i]);
    }
}

bool Ui_DockMenu_EndOfWordGame::IsFinished() const {
    return wordGameLevel_So->GetLevel() >= allTargetWords_So->LastIndex();
}

void Ui_DockMenu_EndOfWordGame::OpenAppPage() {
    QuoralUtils::OpenAppPage();
}

void Ui_DockMenu_WordGameShowReward::OnEnabled() {
    // Needs the end-of-game component on the same object. IsFinished reads the saved level itself,
    // so it does not matter which of the two is enabled first.
    if (GetComponent<Ui_DockMenu_EndOfWordGame>()->IsFinished())
        rewardPanel->SetActive(false);
    else
        showReward();
}

void Ui_DockMenu_WordGameShowReward::showReward() {
    rewardPanel->SetActive(true);
    // Reached only when IsFinished is false, so the level is below the last index as long as both
    // components hold the same assets.
    const auto& nextTargetWord = AllTargetWords_So->AllTargetWords.at(WordGameLevel_So->GetLevel());
    ShowRewardOf(*nextTargetWord);
}
