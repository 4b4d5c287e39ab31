#pragma once

#include "Engine/Prelude.h"

class BaseMosque_So;
class Base_DataContainer;
class DockMenuCloseRequested_EventSo;
class EnumSo_ResourceType;
class NoEnoughAlertOpened_EventSo;
class SoCommand_BaseSelected;

namespace UIAnimation {
class UIAPanel;
}

// How code outside a village panel opens and closes it: each command also closes the panels that would be in its way.
// The village registers its panels here every time it is created; one that is not registered is skipped.
class SoCommand_UiPanels : public SharedAsset {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<BaseMosque_So> baseMosque_So;
    Ref<DockMenuCloseRequested_EventSo> dockMenuCloseRequestedEvent;
    Ref<NoEnoughAlertOpened_EventSo> noEnoughAlertOpened_EventSo;

    // The selected base's option bar and upgrade panels.
    Ref<GameObject> IntialOptionPanel, UpgradePanel, UpgradeMosquePanel;
    // The production panel's frame and what it can hold.
    Ref<GameObject> ResourceMakerPanel, ResourceMakerPanel_Simple, ResourceMakerPanel_Farm, ResourceMakerPanel_Pen,
        ResourceMakerPanel_Garage, CollectGeneratedResourcesPanel;
    // Decorations.
    Ref<GameObject> ShowCosItemPanel, showCosPanel, ShowItemPanel, CosParent, ItemParent;
    Ref<GameObject> Button_OpenCosItemPanel, Button_BuyItem, Button_ApplyItem;
    Ref<UIAnimation::UIAPanel> UiA_CosPanel, UiA_ItemPanel;
    // The dock and its pages.
    Ref<GameObject> DockMenu, SlideUp, ShopPanel, InventoryPanel, WindowInventoryPanel;
    Ref<GameObject> Dock_TasksButton, Dock_InventoryButton, Dock_WordGameButton, Dock_ShopButton;
    Ref<GameObject> Resources, MotivationWindow, Setting, BlackBackground, DialoguePanel, WindowDialoguePanel;
    Ref<GameObject> AlertPanel_Resources_NotEnoughResource, AlertPanel_Resources_StoreroomIsFull;

    // A product's icon is being dragged.
    bool IsDraggingUI = false;
    // The same, for code that has no reference to this asset.
    inline static RunLocal<bool> IsDragActive;

    static void setDrag(bool istrue) { IsDragActive = istrue; }
    // Whether an open panel keeps every touch from the village. None does: each takes only the touches that hit it.
    bool IsAnyPanelActive() const { return false; }

    // The mosque's upgrade panel, a built base's option bar, or an unbuilt one's upgrade panel.
    void Open_BaseOptionPanel(const Ref<Base_DataContainer>& base);
    void Open_IntialOption();
    void Close_IntialOption();

    void Open_UpgradePanel();
    void Open_UpgradeMosquePanel();
    void CloseUpgradePanels();
    bool IsMosqueRequirementBlockingUpgrade() const;

    // Both close their panel for a base that is unbuilt or makes nothing.
    void Open_ResourceMakerPanel(const Ref<Base_DataContainer>& base);
    void Open_CollectPanel(const Ref<Base_DataContainer>& base);
    void Close_AllResourceMakerPanels();

    void Open_ShowCosItemPanel();
    // Back to the bare village.
    void Open_DefualtPanel();

    // Names the good that is short, when given one.
    void Open_AlertNotEnoughResource(const Ref<EnumSo_ResourceType>& shortKind = nullptr);
    void Open_AlertStoreroomIsFull();
    void Open_BlackBackground();
    void Close_BlackBackground();
    void Open_Motivatio();
    void Close_Motivatio();

    void Open_DockMenu();
    void Close_DockMenu();
    // For a panel that closes: opens the dock unless another panel stands in its place.
    void ReturnDockMenu();
    void Close_SlideUpPanel();
    // A dock page's saved availability.
    void SetActive_PlayerTask(bool state);
    void SetActive_Inventory(bool state);
    void SetActive_PlayWordGame(bool state);
    void SetActive_Shop(bool state);

private:
    void ClosePanelsForUpgradeOpen();

    // For a panel that fills itself for the selected base as it is switched on. One that still shows another base, or
    // is closing from it, starts again; one that is closing from this base comes back as it is. Tells whether the base
    // is the one that it showed last.
    bool ShowForSelection(const Ref<GameObject>& panel);

    // The base that each of those panels was last shown for.
    std::vector<std::pair<Ref<GameObject>, Ref<Base_DataContainer>>> shownFor;
    void PlayDock(std::string_view state);
};
