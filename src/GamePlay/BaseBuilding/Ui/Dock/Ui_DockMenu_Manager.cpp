/*
 * Runs the dock's slide-up panel and the pages in it, each known by its index in panelsList. Open
 * requests and swipes pass through OpenSlideUpPanel, and drags go to the carousel, which makes,
 * destroys and chooses pages through the callbacks it gets in OnCreated. SetCurrentPanelIndex
 * keeps the index, the active dock type and the lit button in step. Closing has two stages:
 * ClosePanel starts the animation, and OnSlideUpClosed clears the state and sets the index to -1,
 * which stands for no page.
 */
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_Manager.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_PanelCarousel.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_Dock_ActivenessState.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ButtonAnimationController.h"
#include "GamePlay/Shared/Audio/PlayAudio.h"

DESCRIBE(Ui_DockMenu_Manager, Component) {
    FIELDS(panelsList, panelContainer, panelCarousel, buttonAnimationController, dockMenuOpenRequestedEvent,
           dockMenuCloseRequestedEvent, slideUpPanel, slideUpAnimator, slideUpPlayAudio, openAnimationStateName,
           closeAnimationStateName);
    OPERATIONS(OpenPanel, ClosePanel, OnSlideUpClosed, SwipeToPrev, SwipeToNext);
}

void Ui_DockMenu_Manager::OnCreated() {
    // OnEnabled listens to the states gathered here, so they must be found before it runs.
    buildPanelActivenessStates();
    if (!panelCarousel)
        panelCarousel = GetComponent<Ui_DockMenu_PanelCarousel>();
    // The callbacks capture this, so the carousel must not call them once the manager is gone.
    panelCarousel->Initialize(panelContainer,
                              {
                                  .getOrCreatePanel = [this](int index) { return GetOrCreatePanel(index); },
                                  .destroyPanel = [this](int index) { DestroyPanelInstance(index); },
                                  .getCurrentIndex = [this] { return currentPanelIndex; },
                                  .getPanelCount = [this] { return PanelCount(); },
                                  .getPreviousIndex = [this](int index) { return GetPreviousAvailableIndex(index); },
                                  .getNextIndex = [this](int index) { return GetNextAvailableIndex(index); },
                                  .setCurrentIndex = [this](int index) { SetCurrentPanelIndex(index); },
                                  .previewSelection = [this](int index) { SyncDockButtons(index); },
                              });
}

void Ui_DockMenu_Manager::OnEnabled() {
    Listen(dockMenuOpenRequestedEvent->OnOpenRequested, &Ui_DockMenu_Manager::OpenPanel);
    Listen(dockMenuCloseRequestedEvent->OnCloseRequested, &Ui_DockMenu_Manager::ClosePanel);
    for (const auto& state : panelActivenessStates)
        Listen(state->AvailabilityChanged, &Ui_DockMenu_Manager::HandlePanelAvailabilityChanged);
}

void Ui_DockMenu_Manager::OpenPanel(const Ref<EnumSo_DockMenu>& panelType) {
    const int index = FindAvailablePanelIndex(panelType);
    if (index < 0)
        return;
    // A close that is under way would take the requested page with it.
    const bool wasClosing = IsClosing();
    // Finishing the close at once resets currentPanelIndex, so OpenSlideUpPanel shows the page
    // directly instead of sliding from the one that was leaving.
    if (wasClosing)
        OnSlideUpClosed();
    // During a close the panel is still active, yet its opening animation has to replace the
    // closing one.
    if (wasClosing || !slideUpPanel->IsActive()) {
        slideUpPanel->SetActive(true);
        if (!openAnimationStateName.empty())
            slideUpAnimator->Play(openAnimationStateName);
    }
    OpenSlideUpPanel(index);
}

void Ui_DockMenu_Manager::OpenSlideUpPanel(int index) {
    // A swipe passes -1 when there is no available page on that side.
    if (index < 0)
        return;
    // With another page open, the carousel slides to the new one. Only the buttons change here;
    // currentPanelIndex is left to the carousel's setCurrentIndex callback.
    if (currentPanelIndex >= 0 && index != currentPanelIndex) {
        SyncDockButtons(index);
        panelCarousel->AnimateToPanel(index);
        return;
    }
    // Reached when no page is open, or when the open page is asked for again.
    SetCurrentPanelIndex(index);
    panelCarousel->ShowPanelImmediate(index);
    slideUpPlayAudio->Play();
}

void Ui_DockMenu_Manager::ClosePanel() {
    // A second request during the closing animation would start it and its sound anew.
    if (!slideUpPanel->IsActive() || IsClosing())
        return;
    buttonAnimationController->ClearSelection();
    slideUpPlayAudio->Play();
    // With an animation, the page and the index stay as they are until OnSlideUpClosed is called.
    // Without one, both stages follow here at once.
    if (!closeAnimationStateName.empty())
        return slideUpAnimator->Play(closeAnimationStateName);
    OnSlideUpClosed();
    slideUpPanel->SetActive(false);
}

bool Ui_DockMenu_Manager::IsClosing() const {
    // Read from the animator's current state, so there is no separate flag to keep in step.
    return slideUpPanel->IsActive() && slideUpAnimator && slideUpAnimator->CurrentState() == closeAnimationStateName;
}

void Ui_DockMenu_Manager::OnSlideUpClosed() {
    enumSo_DockMenuSelected_Active = nullptr;
    currentPanelIndex = -1;
    panelCarousel->ResetCarousel();
    buttonAnimationController->ClearSelection();
}

void Ui_DockMenu_Manager::SwipeToPrev() {
    OpenSlideUpPanel(GetPreviousAvailableIndex(currentPanelIndex));
}

void Ui_DockMenu_Manager::SwipeToNext() {
    OpenSlideUpPanel(GetNextAvailableIndex(currentPanelIndex));
}

void Ui_DockMenu_Manager::BeginHorizontalDrag() {
    // With no page open there is nothing to drag, so the begin, update and end of a drag are each
    // ignored.
    if (currentPanelIndex >= 0)
        panelCarousel->BeginDrag();
}

void Ui_DockMenu_Manager::UpdateHorizontalDrag(Vec2 distance) {
    if (currentPanelIndex >= 0)
        panelCarousel->UpdateDrag(distance.x);
}

void Ui_DockMenu_Manager::EndHorizontalDrag(Vec2 distance) {
    if (currentPanelIndex >= 0)
        panelCarousel->EndDrag(distance.x);
}

void Ui_DockMenu_Manager::buildPanelActivenessStates() {
    for (const auto& state : Owner().GetComponentsInChildren<Ui_Dock_ActivenessState>(Search::IncludeInactive)) {
        // StateOf returns the first match, so a second state for the same page would never be
        // asked. A duplicate, or a state without a page, therefore stops the setup.
        if (!state->PanelType() || StateOf(state->PanelType()))
            throw std::logic_error(state->DebugName() + " needs a page of its own");
        panelActivenessStates.push_back(state);
    }
}

Ref<Ui_Dock_ActivenessState> Ui_DockMenu_Manager::StateOf(const Ref<EnumSo_DockMenu>& panelType) const {
    for (const auto& state : panelActivenessStates)
        if (state->PanelType() == panelType)
            return state;
    return nullptr;
}

bool Ui_DockMenu_Manager::IsPanelAvailable(int index) const {
    if (index < 0 || index >= PanelCount())
        return false;
    const auto state = StateOf(panelsList[index].panelTypeSo);
    // A page for which the dock has no state counts as available.
    return !state || state->IsAvailable();
}

int Ui_DockMenu_Manager::IndexOf(const Ref<EnumSo_DockMenu>& panelType) const {
    const auto found = std::ranges::find(panelsList, panelType, &PanelInfo::panelTypeSo);
    // A null type gives -1, even if an entry in the list has a null type as well.
    return panelType && found != panelsList.end() ? static_cast<int>(found - panelsList.begin()) : -1;
}

int Ui_DockMenu_Manager::FindAvailablePanelIndex(const Ref<EnumSo_DockMenu>& panelType) const {
    const int index = IndexOf(panelType);
    return IsPanelAvailable(index) ? index : -1;
}

int Ui_DockMenu_Manager::NearestAvailableIndex(int index, int direction) const {
    // Starts beside the given index and does not wrap round. In a list of 4 whose page 2 is
    // unavailable, going up from 1 gives 3, and going up from 3 gives -1.
    for (index += direction; index >= 0 && index < PanelCount(); index += direction)
        if (IsPanelAvailable(index))
            return index;
    return -1;
}

void Ui_DockMenu_Manager::HandlePanelAvailabilityChanged(const Ref<Ui_Dock_ActivenessState>& state) {
    if (currentPanelIndex < 0)
        return;
    // The open page itself has become unavailable. The next available page takes its place, or
    // else the previous one; if there is neither, the dock closes.
    if (IndexOf(state->PanelType()) == currentPanelIndex && !state->IsAvailable()) {
        const int next = GetNextAvailableIndex(currentPanelIndex);
        const int replacement = next >= 0 ? next : GetPreviousAvailableIndex(currentPanelIndex);
        if (replacement < 0)
            return ClosePanel();
        SetCurrentPanelIndex(replacement);
    }
    // Also done when some other page has changed, because the open page's neighbours may now be
    // different.
    panelCarousel->ShowPanelImmediate(currentPanelIndex);
}

void Ui_DockMenu_Manager::SetCurrentPanelIndex(int index) {
    // The index must lie within panelsList, since the next line uses it unchecked.
    currentPanelIndex = index;
    enumSo_DockMenuSelected_Active = panelsList[index].panelTypeSo;
    SyncDockButtons(index);
}

void Ui_DockMenu_Manager::SyncDockButtons(int index) {
    if (index < 0 || index >= PanelCount())
        return;
    // The page's type decides which button is lit. Its place in the list counts only when no
    // button answers to that type.
    if (!buttonAnimationController->SelectByPanel(panelsList[index].panelTypeSo))
        buttonAnimationController->SelectButtonByIndex(index);
}

// Made below the viewport, so that a page knows its canvas and its width from its first callback on.
Ref<GameObject> Ui_DockMenu_Manager::GetOrCreatePanel(int index) {
    PanelInfo& page = panelsList[index];
    // Made on first demand and then reused until DestroyPanelInstance, so a page asked for twice
    // in between is the same object.
    if (!page.spawnedInstance)
        page.spawnedInstance = Instantiate(page.panelPrefab, panelContainer);
    return page.spawnedInstance;
}

// Leaves the entry null, so that GetOrCreatePanel makes a new page the next time.
void Ui_DockMenu_Manager::DestroyPanelInstance(int index) {
    ::Destroy(std::exchange(panelsList[index].spawnedInstance, nullptr));
}
