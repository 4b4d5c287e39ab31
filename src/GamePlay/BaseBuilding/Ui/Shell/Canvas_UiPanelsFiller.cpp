/*
 * Hands the canvas's panel references to the SoCommand_UiPanels object, so that code holding that
 * object can reach the panels without knowing the canvas. Creation triggers intializeSoCommand,
 * which copies the references one by one under the same names. Nothing is shown or hidden here.
 * Each copy replaces what was there before, and a field left empty replaces it with an empty
 * reference, so code that reads these panels has to run after this.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Canvas_UiPanelsFiller.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(Canvas_UiPanelsFiller, Component) {
    // A further panel needs an entry here and an assignment in intializeSoCommand. BlackMask has
    // only the entry, so it is not among the references handed on.
    FIELDS(soCommand_UiPanels, ShowCosItemPanel, Resources, Setting, UpgradePanel, UpgradeMosquePanel, showCosPanel,
           ShowItemPanel, CollectGeneratedResourcesPanel, ResourceMakerPanel, ResourceMakerPanel_Simple,
           ResourceMakerPanel_Farm, ResourceMakerPanel_Pen, ResourceMakerPanel_Garage, ShopPanel, IntialOptionPanel,
           DialoguePanel, InventoryPanel, BlackBackground, WindowInventoryPanel, DockMenu, SlideUp, WindowDialoguePanel,
           CosParent, ItemParent, UiA_CosPanel, UiA_ItemPanel, Button_OpenCosItemPanel,
           AlertPanel_Resources_NotEnoughResource, AlertPanel_Resources_StoreroomIsFull, BlackMask);
}

void Canvas_UiPanelsFiller::intializeSoCommand() {
    // Taken by reference, so that the assignments change the object itself and not a copy. It is
    // used unchecked: soCommand_UiPanels must be set before this component is created.
    SoCommand_UiPanels& panels = *soCommand_UiPanels;
    panels.ShowCosItemPanel = ShowCosItemPanel;
    panels.Resources = Resources;
    panels.Setting = Setting;
    panels.UpgradePanel = UpgradePanel;
    panels.UpgradeMosquePanel = UpgradeMosquePanel;
    panels.showCosPanel = showCosPanel;
    panels.ShowItemPanel = ShowItemPanel;
    panels.CollectGeneratedResourcesPanel = CollectGeneratedResourcesPanel;
    panels.ResourceMakerPanel = ResourceMakerPanel;
    panels.ResourceMakerPanel_Simple = ResourceMakerPanel_Simple;
    panels.ResourceMakerPanel_Farm = ResourceMakerPanel_Farm;
    panels.ResourceMakerPanel_Pen = ResourceMakerPanel_Pen;
    panels.ResourceMakerPanel_Garage = ResourceMakerPanel_Garage;
    panels.ShopPanel = ShopPanel;
    panels.IntialOptionPanel = IntialOptionPanel;
    panels.DialoguePanel = DialoguePanel;
    panels.InventoryPanel = InventoryPanel;
    panels.BlackBackground = BlackBackground;
    panels.WindowInventoryPanel = WindowInventoryPanel;
    panels.DockMenu = DockMenu;
    panels.SlideUp = SlideUp;
    panels.WindowDialoguePanel = WindowDialoguePanel;
    panels.CosParent = CosParent;
    panels.ItemParent = ItemParent;
    panels.UiA_CosPanel = UiA_CosPanel;
    panels.UiA_ItemPanel = UiA_ItemPanel;
    panels.Button_OpenCosItemPanel = Button_OpenCosItemPanel;
    panels.AlertPanel_Resources_NotEnoughResource = AlertPanel_Resources_NotEnoughResource;
    panels.AlertPanel_Resources_StoreroomIsFull = AlertPanel_Resources_StoreroomIsFull;
}
