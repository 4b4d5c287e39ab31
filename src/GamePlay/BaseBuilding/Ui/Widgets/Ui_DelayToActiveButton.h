#pragma once

#include "Engine/Prelude.h"

class Button;
class Image;

// Keeps a button unusable until a bar has drained, so that what stands beside it gets read.
class Ui_DelayToActiveButton : public Component {
public:
    // Seconds of game time.
    float delay = 3;
    Ref<Button> button;
    Ref<Image> image_loadbar;

protected:
    void OnFirstFrame() override;

private:
    Routine DrainBar();
};
