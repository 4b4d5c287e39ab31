#pragma once

#include "Engine/Prelude.h"

class Event_OnMainCircleClickedUp;
class SharedTargetWord_So;
class Ui_TargetEmptyBox;

// One target word's row: a cell for each letter.
class Ui_TargetWord_LetterArranger : public Component {
public:
    Ref<Ui_TargetEmptyBox> UiEmptyBox;
    // Seconds from one letter's start to the next one's.
    float revealStep = 0.06f;

    // As the level spells it.
    std::string word;

    // The letters will fly in from the given object.
    void Intialize(const std::string& targetWord, const Ref<GameObject>& lettersSource);
    int LetterCount() const { return static_cast<int>(Letters.size()); }
    void Reveal();

private:
    void InstantiateBoxes();

    std::u32string Letters;
    std::vector<Ref<Ui_TargetEmptyBox>> cells;
    Ref<GameObject> source;
};

// Reveals the row of its object whenever that row's word is selected.
class Ui_TargetWords_ShowCorrectSelectedWord : public Component {
public:
    Ref<Event_OnMainCircleClickedUp> OnMainCircleClickedUp;

protected:
    void OnEnabled() override;

private:
    void checkWord(const std::string& selected);
};

// Makes the level's rows, and scales their parent so that they use the room that there is.
class Ui_TargetWords_InstatiateWords : public Component {
public:
    Ref<SharedTargetWord_So> sharedTargetWord_So;
    Ref<Ui_TargetWord_LetterArranger> ui_WordPrefab;
    // Lays the rows out and fits itself around them.
    Ref<GameObject> parent;
    Ref<GameObject> lettersSource;
    Vec2 room{800, 680};
    float maxScale = 1.4f;

protected:
    void OnFirstFrame() override;

private:
    void InstatiateWordsEmptyBoxes();
    void FitToRoom();
};
