#pragma once

#include "Engine/Prelude.h"

class Animator;

// Opens and closes a panel by its animator's states "Open" and "Close".
class Ui_PlayAnimation : public Component {
public:
    Ref<Animator> animator;

    void PlayOpenPanelAnimation();
    void PlayClosePanelAnimation();
    // For the last event of the closing animation.
    void Deactive() { Owner().SetActive(false); }

private:
    void Enter(std::string_view state);
};
