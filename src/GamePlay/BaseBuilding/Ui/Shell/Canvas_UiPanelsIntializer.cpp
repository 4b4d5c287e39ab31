/*
 * Shows or hides panels that are looked up in SoCommand_UiPanels at the moment of the call, so a
 * panel registered later is still found. Every operation goes through Switch, which does the null
 * check and picks the animation call.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Canvas_UiPanelsIntializer.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(Canvas_UiPanelsIntializer, Component) {
    FIELDS(soCommand_UiPanels);
    OPERATIONS(resourcePanel, shopPanel, settingPanel, baseSelected);
}

namespace {

void Switch(const Ref<GameObject>& panel, bool isOn) {
    if (panel)
        isOn ? UIAnimation::Show(*panel) : UIAnimation::Hide(*panel);
}

} // namespace

void Canvas_UiPanelsIntializer::resourcePanel() {
    Switch(soCommand_UiPanels->Resources, true);
}

void Canvas_UiPanelsIntializer::shopPanel() {
    Switch(soCommand_UiPanels->ShopPanel, true);
}

void Canvas_UiPanelsIntializer::settingPanel() {
    Switch(soCommand_UiPanels->Setting, true);
}

// Only hides: opening the panels of the newly selected base is left to others, and has to come
// after this for any panel listed here.
void Canvas_UiPanelsIntializer::baseSelected() {
    const SoCommand_UiPanels& panels = *soCommand_UiPanels;
    Switch(panels.IntialOptionPanel, false);
    Switch(panels.Button_OpenCosItemPanel, false);
    Switch(panels.ShowCosItemPanel, false);
    Switch(panels.showCosPanel, false);
    Switch(panels.ShowItemPanel, false);
    Switch(panels.CollectGeneratedResourcesPanel, false);
}
