#pragma once

#include "Engine/Prelude.h"

class Button;

namespace UIAnimation {

// Replaces the scene when a button is clicked. For sample scenes.
class LoadScene : public Component {
public:
    Ref<Button> loadSceneButton;
    Address SceneName;

protected:
    void OnFirstFrame() override;

private:
    Task<> Load();
};

} // namespace UIAnimation
