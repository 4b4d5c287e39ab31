#pragma once

#include <array>

#include "Engine/Prelude.h"

class EnumSo_ResourceType;
class PlayerResources_SO;
class SoCommand_UiPanels;

// What the player may do right now, and the moves that the tutorial makes for the player. Nothing here is saved.
class SoCommand_Player : public SharedAsset {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<EnumSo_ResourceType> enumSo_ResourceType_Motivation;
    Address reference_Talking;
    Address reference_TutorialMaskManager;
    // How long a scripted move or zoom takes, in seconds.
    int cameraSpeed = 1;

    bool DevelopmentMode = false;

    bool Allowed_OpenProfilePanel = true;
    bool Allowed_OpenCosPanel = true;
    bool Allowed_MoveCamera = false;
    bool Allowed_ClosePanelOutSideClick = false;
    bool Allowed_UseSkipButton = false;
    // The names of the bases that may be selected, one after another. Empty lets every base through.
    std::string Allowed_SelectBases;
    // These four count only under a tutorial restriction.
    bool Allowed_PlayerTask_Button = false;
    bool Allowed_Inventory_Button = false;
    bool Allowed_WordGame_Button = false;
    bool Allowed_Shop_Button = false;

    // Gives every permission back.
    void Reset();
    void ProfilePanelSet(bool allowed) { Allowed_OpenProfilePanel = allowed; }
    void CosPanelSet(bool allowed) { Allowed_OpenCosPanel = allowed; }
    void StopCameraMove() { Allowed_MoveCamera = false; }
    void SetAllowedClosePanelOutSideClick(bool allowed) { Allowed_ClosePanelOutSideClick = allowed; }
    void SetAllowedSkipButton(bool allowed) { Allowed_UseSkipButton = allowed; }

    bool CanSelectBase(std::string_view baseName) const;
    void SetAllowedSelectBases(std::string_view names) { Allowed_SelectBases = names; }
    void AllowedSelectAllBases() { Allowed_SelectBases.clear(); }
    void StopSelectBase() { Allowed_SelectBases = "."; }

    // These only set the four dock flags; ApplyDockTutorialRestriction hands them to the buttons.
    bool Allowed_DockMenuButtons() const;
    void SetAllowedDockMenuButtons(bool tasks, bool inventory, bool wordGame, bool shop);
    void SetAllowedDockButton_Playertask() { SetAllowedDockMenuButtons(true, false, false, false); }
    void SetAllowedDockButton_Inventory() { SetAllowedDockMenuButtons(false, true, false, false); }
    void SetAllowedDockButton_WordGame() { SetAllowedDockMenuButtons(false, false, true, false); }
    void SetAllowedDockButton_Shop() { SetAllowedDockMenuButtons(false, false, false, true); }

    // The first call remembers the dock flags, and DockEndTutorialRestriction brings them back.
    void BeginTutorialRestriction();
    void ApplyDockTutorialRestriction();
    void DockEndTutorialRestriction();
    void Tutorial_AllowOnlyPlayerTask() { AllowOnly({true, false, false, false}); }
    void Tutorial_AllowOnlyInventory() { AllowOnly({false, true, false, false}); }
    void Tutorial_AllowOnlyWordGame() { AllowOnly({false, false, true, false}); }
    void Tutorial_AllowOnlyShop() { AllowOnly({false, false, false, true}); }

    // For good: the availability is saved.
    void Unlock_PlayerTask();
    void Unlock_Inventory();
    void Unlock_WordGame();
    void Unlock_Shop();

    void PlayerGoToFarm();
    void PlayerGoToStoreroom();
    void PlayerGoToCharactersTaking();
    void PlayerGoToCarpentry();
    void PlayerGoToBridge();
    // The camera takes no touches until the latest zoom has ended.
    void CameraZoomSet(int value);

    Task<> InstantiateTalking();
    void DestroyTakingPeople();
    Task<> InstantiateMaskManager();
    void HidBlackMask();
    void SetMotivation(int amount);

private:
    // Tasks, inventory, word game, shop.
    using DockFlags = std::array<bool, 4>;

    DockFlags AllowedDockButtons() const;
    std::array<Ref<GameObject>, 4> DockButtons() const;
    void AllowOnly(DockFlags allowed);
    void RestrictDock(DockFlags allowed);
    // Nothing when the base was not found.
    void GoToBase(const Ref<Component>& found, std::string_view baseName) const;
    void MoveCameraTo(const GameObject& target) const;

    // The dock flags as a tutorial restriction found them.
    bool tutorialStateSaved = false;
    bool previous_Allowed_PlayerTask_Button = false;
    bool previous_Allowed_Inventory_Button = false;
    bool previous_Allowed_WordGame_Button = false;
    bool previous_Allowed_Shop_Button = false;

    Ref<GameObject> talkingInstance;
    Task<Ref<GameObject>> maskManagerLoad;
    int cameraZoomSession = 0;
};
