#pragma once

#include "Engine/Prelude.h"

class SoCommand_WordGameReward;

// Pays a pending word-game reward when its scene starts. The word game holds one as well as the village, since a game
// that is paused or quits after a win may never get back there.
class Manager_Resource_GameWordReward : public Component {
public:
    Ref<SoCommand_WordGameReward> WordGameReward;

protected:
    void OnFirstFrame() override { PayPending(); }
    void OnPaused(bool) override { PayPending(); }
    void OnQuit() override { PayPending(); }

private:
    void PayPending();
};
