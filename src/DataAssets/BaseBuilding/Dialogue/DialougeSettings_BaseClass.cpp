/*
 * Describes a dialogue's fields and rejects a dialogue with a page that lacks a speaker.
 */
#include "DataAssets/BaseBuilding/Dialogue/DialougeSettings_BaseClass.h"

#include "DataAssets/BaseBuilding/Dialogue/TutorialConditions.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(DialougeSettings_BaseClass, Asset) {
    FIELDS(dialogues, dialoguePrefab);
}

// Throws at the first such page. A dialogue without pages passes.
void DialougeSettings_BaseClass::Validate() const {
    for (const Dialogue& page : dialogues)
        if (!page.dialogue_CharacterData)
            throw std::runtime_error("a page has no speaker");
}
