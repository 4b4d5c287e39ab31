#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;
class EventSo_RsourcemakerProducingStarted;
class SoCommand_BaseSelected;
class SoCommand_Player;
class SoCommand_UiPanels;

// What the player must have done before a page of a dialogue may be left.
class TutorialCondition_BaseClass : public Asset {
public:
    // Runs when IsCompleted finds the condition met.
    Callbacks VantorEvent;

    virtual bool IsCompleted() = 0;
};

class Condition_BaseSelected : public TutorialCondition_BaseClass {
public:
    std::string baseName;
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;

    bool IsCompleted() override;
};

// Met once one of the chosen dock buttons has been pressed, which is then the only one allowed.
class Condition_HitDockMenuButton : public TutorialCondition_BaseClass {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<SoCommand_Player> soCommand_Player;
    bool playertask = false;
    bool inventory = false;
    bool wordGame = false;
    bool shop = false;

    bool IsCompleted() override;
};

// Always met, so the first tap turns the page even while its text is being typed.
class Condition_Null : public TutorialCondition_BaseClass {
public:
    bool IsCompleted() override;
};

// Met from the first start of production of its kind until the game is closed. It runs no callbacks.
class Condition_StartPlantion : public TutorialCondition_BaseClass {
public:
    Ref<EventSo_RsourcemakerProducingStarted> eventSo_RsourcemakerProducingStarted;
    Ref<EnumSo_ResourceType> enumSo_ResourceType;

    bool IsCompleted() override { return check; }
    void OnLoaded() override;

private:
    bool check = false;
};
