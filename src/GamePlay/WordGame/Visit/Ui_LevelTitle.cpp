/*
 * Builds a level's title from its zero-based index, so index 0 reads as 1; the wider integer keeps
 * the largest int from overflowing.
 */
#include "GamePlay/WordGame/Visit/Ui_LevelTitle.h"

#include "DataAssets/WordGame/WordGameLevel_So.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_LevelTitle, Component) {
    FIELDS(wordGameLevel_So, label);
}

std::string LevelTitle(int index) {
    return fmt::format("مرحله {}", std::int64_t{index} + 1);
}

void Ui_LevelTitle::OnFirstFrame() {
    label->SetText(LevelTitle(wordGameLevel_So->GetLevel()));
}
