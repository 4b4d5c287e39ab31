/*
 * Updates the shared list of selected boxes at each letter entered, and shows the word that they
 * spell. A release clears only the text here, while the LineRendererHandler empties the list.
 */
#include "GamePlay/WordGame/Circle/Ui_CircleWords_SelectedLetter.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/WordGame/SelectedLetters_So.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/WordGame/Circle/CircleMain_LetterBox.h"

DESCRIBE(Ui_CircleWords_SelectedLetter, Component) {
    FIELDS(textComponent, plate, OnLetterBoxClickedDown, OnSoCancelLetterSelection, OnMainCircleClickedUp,
           selectedLetters_So);
    OPERATIONS(RemoveAllLetter);
}

void Ui_CircleWords_SelectedLetter::OnEnabled() {
    Listen(OnLetterBoxClickedDown->OnLetterBoxClickedDown, &Ui_CircleWords_SelectedLetter::AddLetter);
    // Listens after AddLetter, because the text has to be spelled from the list as AddLetter
    // leaves it.
    Listen(OnLetterBoxClickedDown->OnLetterBoxClickedDown, &Ui_CircleWords_SelectedLetter::UpdateUiText);
    Listen(OnMainCircleClickedUp->OnMainCircleClickedUp, &Ui_CircleWords_SelectedLetter::ClearUiText);
}

void Ui_CircleWords_SelectedLetter::RemoveAllLetter() {
    selectedLetters_So->RemoveAllLetters();
}

void Ui_CircleWords_SelectedLetter::AddLetter(const Ref<CircleMain_LetterBox>& box) {
    LetterBoxes& selection = selectedLetters_So->circleMain_LetterBoxes;
    const auto found = std::ranges::find(selection, box);
    // Only the last box but one counts as sliding back: with A, B, C selected, entering B drops C,
    // while entering A or C changes nothing.
    if (found == selection.end()) {
        selection.push_back(box);
    } else if (selection.end() - found == 2) {
        selection.pop_back();
        // After the pop the size equals the index that the dropped box had, which is what the line
        // needs to remove the same one.
        OnSoCancelLetterSelection->Invoke(Owner(), static_cast<int>(selection.size()));
    }
}

void Ui_CircleWords_SelectedLetter::UpdateUiText() {
    Show(WordOf(selectedLetters_So->circleMain_LetterBoxes));
}

void Ui_CircleWords_SelectedLetter::Show(const std::string& word) {
    textComponent->SetText(word);
    plate->SetActive(!word.empty());
}
