#pragma once

#include "Engine/Prelude.h"

class CircleMain_LetterBox;
class EventSo_CancelLetterSelection;
class Event_OnLetterBoxClickedDown;
class Event_OnMainCircleClickedUp;
class SelectedLetters_So;
class Text;

// Keeps the selection and spells it out. Sliding back onto the letter before the last takes the last one off.
class Ui_CircleWords_SelectedLetter : public Component {
public:
    Ref<Text> textComponent;
    // What the text stands on; shown only while there is some.
    Ref<GameObject> plate;
    Ref<Event_OnLetterBoxClickedDown> OnLetterBoxClickedDown;
    Ref<EventSo_CancelLetterSelection> OnSoCancelLetterSelection;
    Ref<Event_OnMainCircleClickedUp> OnMainCircleClickedUp;
    Ref<SelectedLetters_So> selectedLetters_So;

    void RemoveAllLetter();

protected:
    void OnCreated() override { RemoveAllLetter(); }
    void OnEnabled() override;

private:
    void AddLetter(const Ref<CircleMain_LetterBox>& box);
    void UpdateUiText();
    void ClearUiText() { Show({}); }
    void Show(const std::string& word);
};
