#pragma once

#include "Engine/Prelude.h"

class SoCommand_UiPanels;

namespace UIAnimation {
class UIAPanel;
}

// Registers the village canvas's panels with the panel commands, anew every time the village is created.
class Canvas_UiPanelsFiller : public Component {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;

    Ref<GameObject> ShowCosItemPanel, Resources, Setting, UpgradePanel, UpgradeMosquePanel, showCosPanel, ShowItemPanel;
    Ref<GameObject> CollectGeneratedResourcesPanel, ResourceMakerPanel;
    Ref<GameObject> ResourceMakerPanel_Simple, ResourceMakerPanel_Farm, ResourceMakerPanel_Pen,
        ResourceMakerPanel_Garage;
    Ref<GameObject> ShopPanel, IntialOptionPanel, DialoguePanel, InventoryPanel, BlackBackground, WindowInventoryPanel;
    Ref<GameObject> DockMenu, SlideUp, WindowDialoguePanel;
    Ref<GameObject> CosParent, ItemParent;
    Ref<UIAnimation::UIAPanel> UiA_CosPanel, UiA_ItemPanel;
    Ref<GameObject> Button_OpenCosItemPanel;
    Ref<GameObject> AlertPanel_Resources_NotEnoughResource, AlertPanel_Resources_StoreroomIsFull;

    // The tutorial's mask manager, once SoCommand_Player has made it below this object.
    Ref<GameObject> BlackMask;

protected:
    void OnCreated() override { intializeSoCommand(); }

private:
    void intializeSoCommand();
};
