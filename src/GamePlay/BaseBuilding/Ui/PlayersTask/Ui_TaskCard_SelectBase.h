#pragma once

#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Widget.h"

class SoCommand_BaseRegistry;
class SoCommand_Player;

// The building card's way to the base that it is about.
class Ui_TaskCard_SelectBase : public Ui_TaskCard_Widget {
public:
    Ref<SoCommand_Player> soCommand_Player;
    Ref<SoCommand_BaseRegistry> soCommand_BaseRegistry;

    // Selects each target that is not above its level in turn, so the last stays selected.
    void Button_SelectBase();
};
