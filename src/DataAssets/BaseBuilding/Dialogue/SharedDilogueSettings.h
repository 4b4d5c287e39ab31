#pragma once

#include "Engine/Prelude.h"

class DialogueReadyToShow_EventSo;
class DialougeSettings_BaseClass;

// The dialogues that are due and have not been read yet, oldest first: the one on screen stays first until it is over.
class SharedDilogueSettings : public SharedAsset {
public:
    using Queue = std::deque<Ref<DialougeSettings_BaseClass>>;

    Ref<DialogueReadyToShow_EventSo> dialogueReadyToShow_EventSo;

    // Announces it, so it may have been started by the time this returns.
    void Enqueue(const Ref<DialougeSettings_BaseClass>& dialogue);
    // Ask HasItems first.
    const Ref<DialougeSettings_BaseClass>& Peek() const { return dialougeSettings.front(); }
    Ref<DialougeSettings_BaseClass> Dequeue();
    bool HasItems() const { return !dialougeSettings.empty(); }
    const Queue& GetQueue() const { return dialougeSettings; }
    void Clear();
    // Counts every change of the queue, so that a saver can tell when it has something new to write.
    int Changes() const { return changes; }
    // Counts the dialogues that have left the queue, each of them read.
    int Departures() const { return departures; }

private:
    Queue dialougeSettings;
    int changes = 0;
    int departures = 0;
};
