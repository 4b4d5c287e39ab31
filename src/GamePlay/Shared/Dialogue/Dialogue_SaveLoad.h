#pragma once

#include "Engine/Prelude.h"

class SharedDilogueSettings;
class SoCommand_PlayerPrefs;

// Carries the queued dialogues over to the next launch. It belongs on the bootstrap object: creating one empties the
// queue. A frame that changes the queue writes it down, so that whatever that frame flushes (the task that a dialogue
// hangs on, say) reaches the disk together with it; a frame in which a dialogue has been read, a pause and the quit
// force it there, so that what has been read never comes back.
class Dialogue_SaveLoad : public Component {
public:
    Ref<SharedDilogueSettings> sharedDilogueSettings;
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;

protected:
    void OnCreated() override;
    void OnAfterFrame() override;
    void OnPaused(bool paused) override;
    void OnQuit() override { Save(); }

private:
    void Save() const;

    Task<> restoring;
    int writtenChanges = 0;
    int savedDepartures = 0;
};
