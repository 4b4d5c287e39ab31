#pragma once

#include "Engine/Prelude.h"

class Animator;
class DockMenuCloseRequested_EventSo;
class DockMenuOpenRequested_EventSo;
class EnumSo_DockMenu;
class PlayAudio;
class Ui_ButtonAnimationController;
class Ui_Dock_ActivenessState;
class Ui_DockMenu_PanelCarousel;

// The panel that slides up from the dock: opens and closes it, and knows which page it shows and which it may show.
// A page lives only while it is in view; it is made anew from its template each time.
class Ui_DockMenu_Manager : public Component {
public:
    struct PanelInfo {
        Ref<EnumSo_DockMenu> panelTypeSo;
        Ref<GameObject> panelPrefab;
        Ref<GameObject> spawnedInstance;
        BOOST_DESCRIBE_CLASS(PanelInfo, (), (panelTypeSo, panelPrefab), (), ())
    };

    // From left to right.
    std::vector<PanelInfo> panelsList;
    Ref<GameObject> panelContainer;
    // When empty: the one on this object.
    Ref<Ui_DockMenu_PanelCarousel> panelCarousel;
    Ref<Ui_ButtonAnimationController> buttonAnimationController;
    Ref<DockMenuOpenRequested_EventSo> dockMenuOpenRequestedEvent;
    Ref<DockMenuCloseRequested_EventSo> dockMenuCloseRequestedEvent;
    Ref<GameObject> slideUpPanel;
    Ref<Animator> slideUpAnimator;
    Ref<PlayAudio> slideUpPlayAudio;
    std::string openAnimationStateName = "DockMenu_Open";
    // That state must end by calling OnSlideUpClosed. With no name the panel closes at once.
    std::string closeAnimationStateName = "DockMenu_Close";

    // The page that is shown; empty while the panel is closed.
    Ref<EnumSo_DockMenu> enumSo_DockMenuSelected_Active;

    // A page that is unknown or unavailable is ignored.
    void OpenPanel(const Ref<EnumSo_DockMenu>& panelType);
    void ClosePanel();
    void OnSlideUpClosed();

    void SwipeToPrev();
    void SwipeToNext();

    // The distance is from where the finger came down, in screen pixels.
    void BeginHorizontalDrag();
    void UpdateHorizontalDrag(Vec2 distance);
    void EndHorizontalDrag(Vec2 distance);

    bool IsPanelAvailable(int index) const;
    // All three give -1 when there is no such available page.
    int FindAvailablePanelIndex(const Ref<EnumSo_DockMenu>& panelType) const;
    int GetPreviousAvailableIndex(int index) const { return NearestAvailableIndex(index, -1); }
    int GetNextAvailableIndex(int index) const { return NearestAvailableIndex(index, +1); }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void buildPanelActivenessStates();
    Ref<Ui_Dock_ActivenessState> StateOf(const Ref<EnumSo_DockMenu>& panelType) const;
    int IndexOf(const Ref<EnumSo_DockMenu>& panelType) const;
    int NearestAvailableIndex(int index, int direction) const;
    int PanelCount() const { return static_cast<int>(panelsList.size()); }

    bool IsClosing() const;
    void OpenSlideUpPanel(int index);
    void HandlePanelAvailabilityChanged(const Ref<Ui_Dock_ActivenessState>& state);
    void SetCurrentPanelIndex(int index);
    void SyncDockButtons(int index);
    Ref<GameObject> GetOrCreatePanel(int index);
    void DestroyPanelInstance(int index);

    int currentPanelIndex = -1;
    std::vector<Ref<Ui_Dock_ActivenessState>> panelActivenessStates;
};
