#pragma once

#include "DataAssets/BaseBuilding/Dialogue/Dialogue.h"

// A dialogue: its pages, in order. The kinds in DialogueSettings.h add the event that makes it due.
class DialougeSettings_BaseClass : public Asset {
public:
    std::vector<Dialogue> dialogues;
    // A companion that the village's pager creates for as long as the dialogue is open, or none.
    Address dialoguePrefab;

    // What the saved queue stores. Empty for a dialogue that is written inside another entry.
    Address SelfReference() const { return {name}; }

    void Validate() const override;
};
