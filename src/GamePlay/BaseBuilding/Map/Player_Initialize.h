#pragma once

#include "Engine/Prelude.h"

class SoCommand_Player;

// Gives the player every permission back when the village opens.
class Player_Initialize : public Component {
public:
    Ref<SoCommand_Player> soCommand_Player;

protected:
    void OnCreated() override;
};
