#pragma once

#include "Engine/Prelude.h"

class DialougeSettings_BaseClass;
class SharedDilogueSettings;

// Where the triggers, and any callback list, hand in the dialogues that are due.
class GeneralManager_DialogueSystem : public Component {
public:
    Ref<SharedDilogueSettings> sharedDilogueSettings;

    void StartDialogue(const Ref<DialougeSettings_BaseClass>& dialogue);
};
