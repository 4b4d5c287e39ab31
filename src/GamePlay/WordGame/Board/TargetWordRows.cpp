/*
 * Builds a row of empty boxes for each target word and opens a row when its word is selected. On
 * the first frame the rows are made and then scaled to fit their space. Each row listens for
 * selections itself and compares them with its own word.
 */
#include "GamePlay/WordGame/Board/TargetWordRows.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/WordGame/SoCommand_WordGameStates.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Ui/Layout.h"
#include "GamePlay/WordGame/Board/Ui_TargetEmptyBox.h"

DESCRIBE(Ui_TargetWord_LetterArranger, Component) {
    FIELDS(UiEmptyBox, revealStep);
}

DESCRIBE(Ui_TargetWords_ShowCorrectSelectedWord, Component) {
    FIELDS(OnMainCircleClickedUp);
}

DESCRIBE(Ui_TargetWords_InstatiateWords, Component) {
    FIELDS(sharedTargetWord_So, ui_WordPrefab, parent, lettersSource, room, maxScale);
}

void Ui_TargetWord_LetterArranger::Intialize(const std::string& targetWord, const Ref<GameObject>& lettersSource) {
    word = targetWord;
    // Boxes are made per decoded character and not per byte, so a letter that takes two bytes in
    // UTF-8 still gets one box.
    Letters = Utf8::Decode(word);
    source = lettersSource;
    InstantiateBoxes();
}

void Ui_TargetWord_LetterArranger::InstantiateBoxes() {
    for (int i = 0; i < LetterCount(); ++i) {
        cells.push_back(Instantiate(UiEmptyBox, &Owner()));
        cells.back()->setTextLetter(Utf8::Encode(Letters[i]));
    }
}

void Ui_TargetWord_LetterArranger::Reveal() {
    // The letters start from the same place one after another: with a step of 0.1 the delays are
    // 0, 0.1 and 0.2.
    for (float delay = 0; const auto& cell : cells) {
        cell->Reveal(source->WorldPosition(), delay);
        delay += revealStep;
    }
}

void Ui_TargetWords_ShowCorrectSelectedWord::OnEnabled() {
    Listen(OnMainCircleClickedUp->OnMainCircleClickedUp, &Ui_TargetWords_ShowCorrectSelectedWord::checkWord);
}

void Ui_TargetWords_ShowCorrectSelectedWord::checkWord(const std::string& selected) {
    const auto row = GetComponent<Ui_TargetWord_LetterArranger>();
    if (IsSameWord(row->word, selected))
        row->Reveal();
}

void Ui_TargetWords_InstatiateWords::OnFirstFrame() {
    InstatiateWordsEmptyBoxes();
    // Must follow the making of the rows, since it measures them.
    FitToRoom();
}

void Ui_TargetWords_InstatiateWords::InstatiateWordsEmptyBoxes() {
    for (const std::string& word : sharedTargetWord_So->SharedTargetWorlds_So->AllTargetWords)
        Instantiate(ui_WordPrefab, parent)->Intialize(word, lettersSource);
}

void Ui_TargetWords_InstatiateWords::FitToRoom() {
    // The new rows have to be laid out first, or the size read below would not include them.
    RebuildLayout(*parent);
    const Vec2 fit = room / parent->LocalRect().Size();
    // The smaller ratio wins, so both sides fit and the shape is kept. A room of 600 by 400 for
    // rows of 800 by 400 gives 0.75 and 1, hence 0.75; maxScale keeps a few short words from
    // growing too large.
    parent->transform.scale = Vec2(std::min({fit.x, fit.y, maxScale}));
}
