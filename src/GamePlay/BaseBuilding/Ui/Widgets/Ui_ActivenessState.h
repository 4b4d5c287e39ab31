#pragma once

#include "GamePlay/BaseBuilding/Ui/Widgets/SavedSwitch.h"

// Hides a part of the interface until the tutorial switches it on. Once the tutorial is over it leaves it alone.
class Ui_ActivenessState : public SavedSwitch {
public:
    Ref<GameObject> targetObject;

    void Activeness(bool state);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    void showState();
};
