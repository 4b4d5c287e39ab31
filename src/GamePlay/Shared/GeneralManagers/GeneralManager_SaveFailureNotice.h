#pragma once

#include "Engine/Prelude.h"

enum class SaveFailure;
class Text;

// Tells the player, once, that the game is not being saved and why. The game keeps trying at every save; this says
// nothing more until one has gone through and another fails.
class GeneralManager_SaveFailureNotice : public Component {
public:
    // Switched on to tell; it goes by itself.
    Ref<GameObject> notice;
    Ref<Text> message;
    std::string diskFullText;
    std::string otherFailureText;

protected:
    void OnEnabled() override;

private:
    void Tell(SaveFailure failure);
};
