#pragma once

#include "Engine/Prelude.h"

class Animator;
class Button;
class EnumSo_DockMenu;

// A group of buttons of which at most one looks chosen: the dock's, or a row of tabs.
class Ui_ButtonAnimationController : public Component {
public:
    struct ButtonItem {
        Ref<Button> button;
        Ref<Animator> animator;
        // The page that it opens; empty outside the dock.
        Ref<EnumSo_DockMenu> panelType;
        BOOST_DESCRIBE_CLASS(ButtonItem, (), (button, animator, panelType), (), ())
    };

    std::vector<ButtonItem> buttons;
    std::string selectedStateName = "Pressed";
    // Played only on the button that stops being the chosen one.
    std::string deselectedStateName = "Normal";

    // -1 for none.
    int SelectedButton() const { return selectedButton; }
    bool IsSelected(const Ref<EnumSo_DockMenu>& panelType) const;
    // An index outside the group is ignored.
    void SelectButtonByIndex(int index);
    // False when no button opens that page.
    bool SelectByPanel(const Ref<EnumSo_DockMenu>& panelType);
    // Changes only that button's look, not which one is chosen.
    void PlayStateForPanel(const Ref<EnumSo_DockMenu>& panelType, const std::string& stateName);
    void ClearSelection();
    void SetAllButtonsToNormal() { ClearSelection(); }

protected:
    void OnCreated() override;

private:
    int IndexOf(const Ref<EnumSo_DockMenu>& panelType) const;
    void PlayState(int index, const std::string& stateName);

    int selectedButton = -1;
};
