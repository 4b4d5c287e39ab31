#pragma once

#include "Engine/Prelude.h"

// Opens the store's update check once, when the game starts.
class GeneralManager_QuoralCheckUpdate : public Component {
protected:
    void OnFirstFrame() override;
};
