#pragma once

#include "Engine/Prelude.h"

class Animator;
class PlayAudio;
class Ui_ButtonAnimationController;
class Ui_DockMenu_Manager;

// Starts the slide-up's closing animation. It sits on the slide-up, so it can be found only while that is open.
class Ui_Slideup_Close : public Component {
public:
    Ref<Ui_ButtonAnimationController> buttonAnimationController;
    Ref<Animator> animator;
    Ref<PlayAudio> slideUpPlayAudio;

    void CloseSlideUpPanel();
};

// Finishes the close when that animation ends.
class Ui_Slideup_CloseAnimationEvent : public Component {
public:
    // Its first child holds the pages.
    Ref<GameObject> content;
    Ref<Ui_DockMenu_Manager> dockMenuManager;

    void AnimationEvent_CloseSlideup();
};
