/*
 * Moves a finger along the boxes of the level's first target word in an endless loop. It starts
 * only on level zero, and the whole object is switched off on other levels or at the first new
 * word. During a selection the finger is merely hidden.
 */
#include "GamePlay/WordGame/Circle/Ui_HowToPlay.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "DataAssets/WordGame/WordGameLevel_So.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/WordGame/Circle/CircleMain_LetterBox.h"
#include "GamePlay/WordGame/Circle/LineRendererHandler.h"

DESCRIBE(Ui_HowToPlay, Component) {
    FIELDS(wordGameLevel_So, sharedTargetWord_So, eventSo_NewWordFound, line, finger, secondsPerLetter);
}

void Ui_HowToPlay::OnEnabled() {
    Listen(eventSo_NewWordFound->OnNewWordFound, &Ui_HowToPlay::Hide);
}

void Ui_HowToPlay::OnFirstFrame() {
    if (wordGameLevel_So->GetLevel() == 0)
        Demonstrate();
    else
        Hide();
}

void Ui_HowToPlay::OnFrame() {
    finger->SetActive(!line->IsSelecting());
}

// The finger's parent has the same middle as the letters', so their positions serve it as they are.
Routine Ui_HowToPlay::Demonstrate() {
    // The boxes are spawned in another component's OnFirstFrame, which may run after this one.
    co_await NextFrame();
    const std::string word = sharedTargetWord_So->SharedTargetWorlds_So->AllTargetWords.front();
    const LetterBoxes path = BoxesFor(word, Scene::FindAll<CircleMain_LetterBox>());
    while (true) {
        // Needs a circle that can spell the word, since at throws on an empty path.
        finger->transform.position = path.at(0)->Owner().transform.position;
        Tween::Scale(finger, Vec2(1), 0.3f).Eased(Ease::OutBack);
        for (const auto& box : path) {
            // The first move leads to where the finger already is, which gives it time to grow.
            Tween::Move(finger, box->Owner().transform.position, secondsPerLetter).Eased(Ease::InOutSine);
            co_await Seconds(secondsPerLetter + 0.1f);
        }
        Tween::Scale(finger, Vec2(0), 0.25f).Eased(Ease::InBack);
        // Outlasts the shrinking by 0.65 seconds, a pause before the next round.
        co_await Seconds(0.9f);
    }
}
