#pragma once

#include "Engine/Prelude.h"

class SharedDilogueSettings;
class SoCommand_PlayerPrefs;

// Carries the queued dialogues over to the next launch. It belongs on the bootstrap object: creating one empties the
// queue.
class Dialogue_SaveLoad : public Component {
public:
    Ref<SharedDilogueSettings> sharedDilogueSettings;
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;

protected:
    void OnCreated() override;
    void OnPaused(bool paused) override;
    void OnQuit() override { Save(); }

private:
    void Save() const;

    Task<> restoring;
};
