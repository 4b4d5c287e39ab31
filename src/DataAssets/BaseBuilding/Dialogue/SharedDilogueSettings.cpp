/*
 * Holds the queue of due dialogues and the counters that tell others it has changed.
 */
#include "DataAssets/BaseBuilding/Dialogue/SharedDilogueSettings.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(SharedDilogueSettings, SharedAsset) {
    FIELDS(dialogueReadyToShow_EventSo);
}

void SharedDilogueSettings::Enqueue(const Ref<DialougeSettings_BaseClass>& dialogue) {
    dialougeSettings.push_back(dialogue);
    ++changes;
    // Raised last, so that listeners find the dialogue already queued and counted.
    dialogueReadyToShow_EventSo->Raise(dialogue);
}

Ref<DialougeSettings_BaseClass> SharedDilogueSettings::Dequeue() {
    // On an empty queue at() throws before either counter moves.
    Ref<DialougeSettings_BaseClass> oldest = dialougeSettings.at(0);
    dialougeSettings.pop_front();
    ++changes;
    ++departures;
    return oldest;
}

// Departures stay as they are, since these dialogues were not read.
void SharedDilogueSettings::Clear() {
    dialougeSettings.clear();
    ++changes;
}
