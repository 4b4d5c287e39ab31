#pragma once

#include "Engine/Prelude.h"

class Animator;
class BaseSelected_EventSo;
class PlayAudioFromPool;
class SoCommand_BaseSelected;
class SoCommand_Player;
class SoCommand_UiPanels;

// Lets its base be selected.
class Base_Selectable : public Component {
public:
    // Has the state "BaseSelected".
    Ref<Animator> animator;
    Ref<PlayAudioFromPool> playAudioFromPool;
    Ref<BaseSelected_EventSo> baseSelected_Event;
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<SoCommand_Player> soCommand_Player;
    // Where the camera brings the base's name on the screen, as a share of its height, when the panel that the base
    // opens reaches higher than most; 0 leaves it to the camera.
    float nameHeight = 0;

    // Fills the selection record and, if the player may select this base, moves the camera onto it, its name clear of
    // the panels, and announces it. A base behind the map's lock is never selected: the camera goes to the lock
    // instead. Answers whether the selection went through.
    bool BaseSelected();

private:
    void FillSelectionRecord();
};
