/*
 * Keeps the index of the chosen button and plays the animator states that go with a change of it.
 * Clicks and SelectByPanel both go through SelectButtonByIndex, which returns the old button to
 * its deselected look before marking the new one. IndexOf turns pages into indexes, with -1 for
 * none.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ButtonAnimationController.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"

DESCRIBE(Ui_ButtonAnimationController, Component) {
    FIELDS(buttons, selectedStateName, deselectedStateName);
    OPERATIONS(SelectButtonByIndex, SelectByPanel, ClearSelection, SetAllButtonsToNormal);
}

void Ui_ButtonAnimationController::OnCreated() {
    // Each handler captures its index by value, so the list must keep its order afterwards.
    for (int index = 0; index < std::ssize(buttons); ++index)
        if (const auto& button = buttons[index].button)
            button->Clicked.Add(this, [this, index] { SelectButtonByIndex(index); });
}

bool Ui_ButtonAnimationController::IsSelected(const Ref<EnumSo_DockMenu>& panelType) const {
    // Without the first test, an unknown page would count as selected while nothing is, since both
    // are -1.
    return selectedButton >= 0 && selectedButton == IndexOf(panelType);
}

void Ui_ButtonAnimationController::SelectButtonByIndex(int index) {
    if (index < 0 || index >= std::ssize(buttons) || index == selectedButton)
        return;
    ClearSelection();
    PlayState(index, selectedStateName);
    selectedButton = index;
}

bool Ui_ButtonAnimationController::SelectByPanel(const Ref<EnumSo_DockMenu>& panelType) {
    const int index = IndexOf(panelType);
    // An unknown page gives -1, which is ignored, so the current choice stays.
    SelectButtonByIndex(index);
    return index >= 0;
}

void Ui_ButtonAnimationController::PlayStateForPanel(const Ref<EnumSo_DockMenu>& panelType,
                                                     const std::string& stateName) {
    PlayState(IndexOf(panelType), stateName);
}

void Ui_ButtonAnimationController::ClearSelection() {
    PlayState(std::exchange(selectedButton, -1), deselectedStateName);
}

int Ui_ButtonAnimationController::IndexOf(const Ref<EnumSo_DockMenu>& panelType) const {
    const auto found = std::ranges::find(buttons, panelType, &ButtonItem::panelType);
    // The null test keeps an empty page from matching items that have no page themselves.
    return panelType && found != buttons.end() ? static_cast<int>(found - buttons.begin()) : -1;
}

void Ui_ButtonAnimationController::PlayState(int index, const std::string& stateName) {
    if (index >= 0 && buttons[index].animator && !stateName.empty())
        buttons[index].animator->Play(stateName);
}
