#pragma once

#include "Engine/Prelude.h"

class Base_Selectable;
class SoCommand_Player;
class SoCommand_UiPanels;
struct Touch;

// A finger that rests on a base selects it and opens its decoration panel.
class Camera_BaseLongPress : public Component {
public:
    // A hold has fired, so its release is no tap. The next press clears it.
    inline static RunLocal<bool> SuppressTapSelection;
    // While a hold is counting, the camera pans at the hold's threshold instead of its own.
    inline static RunLocal<bool> IsHoldInProgress;
    inline static RunLocal<float> ActiveMoveCancelThreshold{15};

    // Seconds of real time.
    float holdDuration = 0.5f;
    // Pixels from the press.
    float moveCancelThreshold = 15;
    std::string selectableLayer;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<SoCommand_Player> soCommand_Player;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    void BeginHold(const Touch& touch);
    void AdvanceHold(Vec2 screenPos);
    void Fire();
    void EndHold();

    bool isHolding = false;
    // The finger may rest on, but a hold fires only once.
    bool longPressFired = false;
    Ref<Base_Selectable> pressedBase;
    Vec2 pressStartScreenPos{};
    float holdTimer = 0;
};
