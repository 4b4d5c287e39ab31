/*
 * Passes a due dialogue straight to the shared queue, unfiltered, and offers that step to callback
 * lists as an operation.
 */
#include "GamePlay/Shared/Dialogue/GeneralManager_DialogueSystem.h"

#include "DataAssets/BaseBuilding/Dialogue/DialougeSettings_BaseClass.h"
#include "DataAssets/BaseBuilding/Dialogue/SharedDilogueSettings.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(GeneralManager_DialogueSystem, Component) {
    FIELDS(sharedDilogueSettings);
    OPERATIONS(StartDialogue);
}

void GeneralManager_DialogueSystem::StartDialogue(const Ref<DialougeSettings_BaseClass>& dialogue) {
    sharedDilogueSettings->Enqueue(dialogue);
}
