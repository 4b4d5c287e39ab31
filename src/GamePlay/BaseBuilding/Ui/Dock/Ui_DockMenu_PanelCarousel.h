#pragma once

#include <functional>

#include "Engine/Animation/Tween.h"
#include "Engine/Prelude.h"

// Lays the dock's pages side by side on a track behind a viewport, and moves that track with the finger or by itself.
// Only the pages that can come into view exist: one at rest, two in a slide, three in a drag.
class Ui_DockMenu_PanelCarousel : public Component {
public:
    // Whoever owns the pages answers these. An index of -1 means none.
    struct Pages {
        std::function<Ref<GameObject>(int)> getOrCreatePanel;
        std::function<void(int)> destroyPanel;
        std::function<int()> getCurrentIndex;
        std::function<int()> getPanelCount;
        // The nearest available page on that side.
        std::function<int(int)> getPreviousIndex;
        std::function<int(int)> getNextIndex;
        std::function<void(int)> setCurrentIndex;
        // A slide to that page has begun.
        std::function<void(int)> previewSelection;
    };

    float snapDuration = 0.25f;
    // The share of a page's width that a drag must cover to turn the page.
    float commitThresholdRatio = 0.28f;
    // The share of the finger's way that the track follows where there is no further page.
    float edgeResistance = 0.35f;
    Ease snapEase = Ease::OutCubic;

    void Initialize(const Ref<GameObject>& pagesViewport, Pages owner);

    void ShowPanelImmediate(int index);
    // A slide that is under way first jumps to its end.
    void AnimateToPanel(int target);

    // No drag begins during a slide. The distance is from where the finger came down.
    void BeginDrag();
    void UpdateDrag(float distance);
    void EndDrag(float distance);

    // Destroys the track and every page.
    void ResetCarousel();

protected:
    void OnDisabled() override { CancelAnimation(); }

private:
    void PrepareTrack();
    void LayOut(std::vector<int> indices, int inView);
    void LayoutPanelAt(GameObject& page, float x) const;
    void DestroyPanelsOutside(const std::vector<int>& indices) const;
    void MoveTrack(float offset);
    float ApplyEdgeResistance(float distance) const;
    int NeighbourRevealedBy(float distance) const;
    void SnapTo(int target);
    void Settle(int index);
    void CancelAnimation();
    bool IsPage(int index) const { return index >= 0 && index < pages.getPanelCount(); }

    Pages pages;
    Ref<GameObject> viewport;
    Ref<GameObject> pagesTrack;
    float pageWidth = 1;
    // Where the track stands when the current page is in view, and how far it is from there.
    float baseTrackX = 0;
    float dragOffset = 0;
    bool isDragging = false;
    // The running slide and the page that it goes to.
    Tween activeTween;
    int pendingAnimateTarget = -1;
};
