#pragma once

#include "Engine/Prelude.h"

class SoCommand_PlayerPrefs;

// Hides a part of the interface until the tutorial switches it on. Once the tutorial is over it leaves it alone.
class Ui_ActivenessState : public Component {
public:
    // Part of a save key: unique, and never to be changed.
    std::string key;
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;
    Ref<GameObject> targetObject;

    void Activeness(bool state);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    void showState();

    bool isStarted = false;
};
