#pragma once

#include "GamePlay/BaseBuilding/Ui/Widgets/SavedSwitch.h"

class Button;
class EnumSo_DockMenu;
class SoCommand_Player;
class Ui_ButtonAnimationController;

// Whether a dock button's page has been unlocked, which is saved, and whether the tutorial lets the button be pressed
// just now, which is not.
class Ui_Dock_ActivenessState : public SavedSwitch {
public:
    Ref<SoCommand_Player> soCommand_Player;
    Ref<EnumSo_DockMenu> panelTypeSo;
    bool activeByDefault = false;
    // Both optional.
    Ref<Button> targetButton;
    Ref<Ui_ButtonAnimationController> buttonAnimationController;
    std::string activeStateName;
    std::string inactiveStateName;

    Event<Ref<Ui_Dock_ActivenessState>> AvailabilityChanged;

    const Ref<EnumSo_DockMenu>& PanelType() const { return panelTypeSo; }
    bool IsAvailable() const { return isAvailable; }
    bool IsInteractable() const { return tutorialRestrictionActive ? tutorialAllowed : isAvailable; }

    // Unlocks or locks the page for good.
    void Activeness(bool state);
    // The restriction is on the button alone: requests and swipes still reach an available page.
    void SetTutorialAllowed(bool allowed);
    void ClearTutorialRestriction();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    void RefreshState();
    void PlayAvailabilityState();

    bool isAvailable = false;
    bool tutorialRestrictionActive = false;
    bool tutorialAllowed = true;
};
