#pragma once

#include "Engine/Prelude.h"

class Button;
class GeneralManager_InternetCheck;

// The two buttons of the connectivity panel.
class Ui_InternetCheck : public Component {
public:
    Ref<Button> button_TryAgain;
    Ref<Button> button_CloseGame;

    // Binds them to the gate, the first time only. Try again looks switched off while its check runs.
    void initialized(GeneralManager_InternetCheck& gate);

private:
    void ShowChecking(bool isChecking);

    bool isInitialized = false;
};
