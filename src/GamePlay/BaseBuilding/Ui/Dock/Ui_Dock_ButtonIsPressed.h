#pragma once

#include "Engine/Prelude.h"

// Remembers that its dock button has been clicked, for a tutorial page that waits for that.
class Ui_Dock_ButtonIsPressed : public Component {
public:
    bool IsPressed = false;

    void Press() { IsPressed = true; }
    void ResetPressed() { IsPressed = false; }

protected:
    void OnEnabled() override;
};
