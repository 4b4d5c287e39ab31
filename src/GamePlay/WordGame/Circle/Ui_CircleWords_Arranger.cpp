/*
 * Joins the level's circle letters and places a box for each character on a circle around the
 * parent's origin. Text is decoded from UTF-8 before it is counted, so a letter of several bytes
 * still gets one box.
 */
#include "GamePlay/WordGame/Circle/Ui_CircleWords_Arranger.h"

#include <numeric>

#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Text/Utf8.h"
#include "GamePlay/WordGame/Circle/CircleMain_LetterBox.h"

namespace {

std::string Joined(const std::vector<std::string>& texts) {
    return std::accumulate(texts.begin(), texts.end(), std::string());
}

} // namespace

DESCRIBE(Ui_CircleWords_Arranger, Component) {
    FIELDS(sharedTargetWord_So, letterPrefab, radius, startAngle, parent);
}

std::string Ui_CircleWords_Arranger::extractLetter() const {
    return Joined(sharedTargetWord_So->SharedTargetWorlds_So->AllLettersInCircleWord);
}

std::string Ui_CircleWords_Arranger::ExtractUniqueLetters() const {
    std::u32string unique;
    // Keeps the order of first appearance: the words ABA and CB give ABC.
    for (const char32_t letter : Utf8::Decode(Joined(sharedTargetWord_So->SharedTargetWorlds_So->AllTargetWords)))
        if (unique.find(letter) == std::u32string::npos)
            unique += letter;
    return Utf8::Encode(unique);
}

void Ui_CircleWords_Arranger::SpawnLetters(std::string_view text) {
    const std::u32string letters = Utf8::Decode(text);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // With startAngle at 90, four letters stand at 90, 180, 270 and 360 degrees: top, left,
        // bottom and right. Empty text never enters the loop, so nothing is divided by zero.
        const float angle = glm::radians(360 / static_cast<float>(letters.size()) * static_cast<float>(i) + startAngle);
        const Ref<CircleMain_LetterBox> box = Instantiate(letterPrefab, parent);
        box->Owner().transform.position = radius * Vec2(std::cos(angle), std::sin(angle));
        box->SetLetter(Utf8::Encode(letters[i]));
    }
}
