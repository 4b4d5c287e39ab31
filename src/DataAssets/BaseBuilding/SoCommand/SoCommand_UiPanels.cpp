/*
 * Opens and closes the village's panels so that those which compete for the same place do not
 * stand together. Panels filled from the selected base go through ShowForSelection, which
 * remembers the base each was last shown for and decides whether the panel must start again. They
 * read that base from SoCommand_BaseSelected, so the selection has to be set before they are
 * opened. The dock is driven separately, by the names of its animation states.
 */
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"

#include "DataAssets/BaseBuilding/Base/BaseMosque_So.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Mosque_HomeNeeded.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_Dock_ActivenessState.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_Slideup_Close.h"
#include "GamePlay/BaseBuilding/Ui/Shell/Ui_AlertNotEnoughResource.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ActivenessState.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(SoCommand_UiPanels, SharedAsset) {
    FIELDS(soCommand_BaseSelected, baseMosque_So, dockMenuCloseRequestedEvent, noEnoughAlertOpened_EventSo);
    OPERATIONS(Open_BaseOptionPanel, Open_IntialOption, Close_IntialOption, Open_UpgradePanel, Open_UpgradeMosquePanel,
               CloseUpgradePanels, Open_ResourceMakerPanel, Open_CollectPanel, Close_AllResourceMakerPanels,
               Open_ShowCosItemPanel, Open_DefualtPanel);
    OPERATIONS(Open_AlertNotEnoughResource, Open_AlertStoreroomIsFull, Open_BlackBackground, Close_BlackBackground,
               Open_Motivatio, Close_Motivatio);
    OPERATIONS(Open_DockMenu, Close_DockMenu, ReturnDockMenu, Close_SlideUpPanel, SetActive_PlayerTask,
               SetActive_Inventory, SetActive_PlayWordGame, SetActive_Shop);
}

namespace {

// Through the panel that it carries, so that it closes as it should and comes back whole.
void Switch(const Ref<GameObject>& panel, bool isOn) {
    if (panel)
        isOn ? UIAnimation::Show(*panel) : UIAnimation::Hide(*panel);
}

void Show(const Ref<GameObject>& panel) {
    Switch(panel, true);
}

void Hide(const auto&... panels) {
    (Switch(panels, false), ...);
}

// Off at once, for one that fills itself as it opens and must fill itself again.
void SwitchOff(const Ref<GameObject>& panel) {
    if (panel)
        panel->SetActive(false);
}

// A panel that is still closing is active, and so counts as shown.
bool IsAnyShown(const auto&... panels) {
    return ((panels && panels->IsActive()) || ...);
}

bool IsMosque(const Ref<Base_DataContainer>& base) {
    return base && base->GetComponent<Base_Mosque_HomeNeeded>();
}

bool IsBuilt(const Base_DataContainer& base) {
    return base.BaseLevel != 0;
}

void SetAvailable(const Ref<GameObject>& dockButton, bool state) {
    dockButton->GetComponent<Ui_Dock_ActivenessState>()->Activeness(state);
}

} // namespace

void SoCommand_UiPanels::Open_BaseOptionPanel(const Ref<Base_DataContainer>& base) {
    // These fill themselves as they open: the one that comes next does so again unless it closes from this same base.
    Hide(IntialOptionPanel, UpgradePanel, UpgradeMosquePanel, ShowCosItemPanel);
    // Tested before the level, so a mosque at level 0 gets its own panel too.
    if (IsMosque(base)) {
        Open_UpgradeMosquePanel();
    } else if (IsBuilt(*base)) {
        Open_IntialOption();
    } else {
        Open_UpgradePanel();
        Close_IntialOption();
    }
}

void SoCommand_UiPanels::Open_IntialOption() {
    ShowForSelection(IntialOptionPanel);
    Hide(ShopPanel);
    // With a pen selected, the production panel may stay open beside the option bar.
    if (!soCommand_BaseSelected->Base_ResourceMaker_Pen)
        Hide(ResourceMakerPanel);
    CloseUpgradePanels();
}

void SoCommand_UiPanels::Close_IntialOption() {
    Hide(IntialOptionPanel);
}

void SoCommand_UiPanels::Open_UpgradePanel() {
    if (IsMosque(soCommand_BaseSelected->Base_DataContainer))
        return Open_UpgradeMosquePanel();
    if (IsMosqueRequirementBlockingUpgrade()) {
        // Off and on, so that the panel runs its opening again and says what is missing.
        SwitchOff(UpgradePanel);
        ShowForSelection(UpgradePanel);
        // Leaves before the other panels and the dock are closed, so a blocked upgrade does not
        // clear them away.
        return;
    }
    Hide(UpgradeMosquePanel);
    ShowForSelection(UpgradePanel);
    ClosePanelsForUpgradeOpen();
}

void SoCommand_UiPanels::Open_UpgradeMosquePanel() {
    Hide(UpgradePanel);
    ShowForSelection(UpgradeMosquePanel);
    ClosePanelsForUpgradeOpen();
}

void SoCommand_UiPanels::ClosePanelsForUpgradeOpen() {
    Hide(IntialOptionPanel, ShopPanel, CollectGeneratedResourcesPanel, ResourceMakerPanel);
    // Matters when the production frame is not registered: the sheets are then hidden one by one.
    Close_AllResourceMakerPanels();
    Close_DockMenu();
}

void SoCommand_UiPanels::CloseUpgradePanels() {
    Hide(UpgradePanel, UpgradeMosquePanel);
}

bool SoCommand_UiPanels::IsMosqueRequirementBlockingUpgrade() const {
    const Ref<Base_DataContainer>& base = soCommand_BaseSelected->Base_DataContainer;
    // With the mosque at level 2, a base that requires 3 is blocked and one that requires 2 is
    // not. With no base selected nothing is blocked.
    return base && baseMosque_So->MosqueLevel < base->RequirementMosqueLevel;
}

void SoCommand_UiPanels::Open_ResourceMakerPanel(const Ref<Base_DataContainer>& base) {
    const bool produces = IsBuilt(*base) && base->GetComponent<ResourceMaker>();
    Switch(ResourceMakerPanel, produces);
    // The dock makes way only if the panel is shown; hiding the panel here does not call the dock
    // back.
    if (produces)
        Close_DockMenu();
}

void SoCommand_UiPanels::Open_CollectPanel(const Ref<Base_DataContainer>& base) {
    // Looks for Base_ResourceMaker, whereas the production panel looks for ResourceMaker.
    Switch(CollectGeneratedResourcesPanel, IsBuilt(*base) && base->GetComponent<Base_ResourceMaker>());
}

// The production panel hides its sheets itself when it has gone, and shows what it showed while it closes.
void SoCommand_UiPanels::Close_AllResourceMakerPanels() {
    if (ResourceMakerPanel)
        return Hide(ResourceMakerPanel);
    Hide(ResourceMakerPanel_Simple, ResourceMakerPanel_Farm, ResourceMakerPanel_Pen, ResourceMakerPanel_Garage);
}

void SoCommand_UiPanels::Open_ShowCosItemPanel() {
    if (!ShowCosItemPanel)
        return;
    // One that comes back as it closes needs no opening.
    const bool closing = ShowCosItemPanel->IsActive() && !UIAnimation::IsOpen(*ShowCosItemPanel);
    // ShowForSelection stands first so that it runs in every case, and closing was read before it
    // because showing the panel changes that state. Only a panel closing from this same base skips
    // the opening; one closing from another base is initialized and opened again.
    if (!(ShowForSelection(ShowCosItemPanel) && closing) && UiA_CosPanel) {
        UiA_CosPanel->Initialize();
        UiA_CosPanel->Open();
    }
    Close_IntialOption();
    CloseUpgradePanels();
    Hide(ShopPanel, CollectGeneratedResourcesPanel, ResourceMakerPanel);
    Close_DockMenu();
    dockMenuCloseRequestedEvent->Raise();
}

bool SoCommand_UiPanels::ShowForSelection(const Ref<GameObject>& panel) {
    if (!panel)
        return false;
    const Ref<Base_DataContainer>& base = soCommand_BaseSelected->Base_DataContainer;
    // The village creates its panels anew, so entries for panels that have gone are dropped before
    // the search.
    std::erase_if(shownFor, [](const auto& shown) { return !shown.first; });
    auto shown = std::ranges::find(shownFor, panel, &std::pair<Ref<GameObject>, Ref<Base_DataContainer>>::first);
    if (shown == shownFor.end())
        shown = shownFor.insert(shownFor.end(), {panel, nullptr});
    // Stores the new base and compares the old one. A panel last shown for A and now for B yields
    // A, so it is switched off and on and the answer is false; shown for B once more, it is only
    // shown and the answer is true. A new entry holds no base, so its first showing for a selected
    // base also starts afresh.
    const bool sameBase = std::exchange(shown->second, base) == base;
    if (!sameBase)
        SwitchOff(panel);
    Show(panel);
    return sameBase;
}

// Gives no command to the decoration panel, the shop or the dock.
void SoCommand_UiPanels::Open_DefualtPanel() {
    Close_IntialOption();
    Hide(CollectGeneratedResourcesPanel, ResourceMakerPanel);
    CloseUpgradePanels();
    Hide(AlertPanel_Resources_NotEnoughResource, AlertPanel_Resources_StoreroomIsFull);
}

void SoCommand_UiPanels::Open_AlertNotEnoughResource(const Ref<EnumSo_ResourceType>& shortKind) {
    // The good is named before the panel is shown, and an empty kind is passed on as well.
    if (auto* naming = AlertPanel_Resources_NotEnoughResource
                           ? AlertPanel_Resources_NotEnoughResource->Peek<Ui_AlertNotEnoughResource>()
                           : nullptr)
        naming->Name(shortKind);
    Show(AlertPanel_Resources_NotEnoughResource);
    // Raised even when no panel is registered; listeners then get an empty reference.
    noEnoughAlertOpened_EventSo->Raise(AlertPanel_Resources_NotEnoughResource);
}

void SoCommand_UiPanels::Open_AlertStoreroomIsFull() {
    Show(AlertPanel_Resources_StoreroomIsFull);
}

void SoCommand_UiPanels::Open_BlackBackground() {
    Show(BlackBackground);
}

void SoCommand_UiPanels::Close_BlackBackground() {
    Hide(BlackBackground);
}

void SoCommand_UiPanels::Open_Motivatio() {
    Show(MotivationWindow);
    MotivationWindow->Parent()->GetComponent<Ui_ActivenessState>()->Activeness(true);
}

// Hides the window only; the parent's state set by Open_Motivatio is not reversed here.
void SoCommand_UiPanels::Close_Motivatio() {
    Hide(MotivationWindow);
}

void SoCommand_UiPanels::Open_DockMenu() {
    PlayDock("Open");
}

void SoCommand_UiPanels::Close_DockMenu() {
    PlayDock("Close");
}

// One of these panels must be inactive before it calls this, or it would itself keep the dock
// away.
void SoCommand_UiPanels::ReturnDockMenu() {
    if (!IsAnyShown(UpgradePanel, UpgradeMosquePanel, ShowCosItemPanel, ResourceMakerPanel))
        Open_DockMenu();
}

void SoCommand_UiPanels::PlayDock(std::string_view state) {
    if (!DockMenu)
        return;
    const auto animator = DockMenu->GetComponent<Animator>();
    // Several commands may close the dock in a row; playing the state it is already in would start
    // the animation over.
    if (animator->CurrentState() != state)
        animator->Play(state);
}

void SoCommand_UiPanels::Close_SlideUpPanel() {
    // Searched for on each call, and nothing happens if the scene has none.
    if (const auto slideUp = Scene::Find<Ui_Slideup_Close>())
        slideUp->CloseSlideUpPanel();
}

// This and the commands below change only the dock button's state; a page that is already open is
// not closed here.
void SoCommand_UiPanels::SetActive_PlayerTask(bool state) {
    SetAvailable(Dock_TasksButton, state);
}

void SoCommand_UiPanels::SetActive_Inventory(bool state) {
    SetAvailable(Dock_InventoryButton, state);
}

void SoCommand_UiPanels::SetActive_PlayWordGame(bool state) {
    SetAvailable(Dock_WordGameButton, state);
}

void SoCommand_UiPanels::SetActive_Shop(bool state) {
    SetAvailable(Dock_ShopButton, state);
}
