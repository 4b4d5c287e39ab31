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
    bool IsPage(int index) const { return index >= 0 && index < pages.getPanelCount(); }

    void PrepareTrack();
    void EnsureViewportMask();
    void EnsurePagesTrack();
    void RefreshPageWidth();

    void PrepareVisiblePanels(std::vector<int> indices);
    void LayoutPanel(GameObject& page, int slot) const { LayoutPanelAt(page, pageWidth * static_cast<float>(slot)); }
    void LayoutPanelAt(GameObject& page, float x) const;
    void CleanupSpawnedPanelsExcept(int index);
    void CleanupAllSpawnedPanels();
    void HidePanelsOutsideVisibleRange() const;

    // Where the track stands when the current page is in view.
    float GetBaseTrackX() const;
    void ApplyTrackPosition();
    void SetDragOffset(float offset);
    float ApplyEdgeResistance(float distance) const;
    int NeighbourRevealedBy(float distance) const;

    void SnapTo(int target);
    void Settle(int index);
    void StopMoving();
    void CancelAnimation();

    Pages pages;
    Ref<GameObject> viewport;
    Ref<GameObject> pagesTrack;
    // The pages on the track, from left to right.
    std::vector<int> visibleIndices;
    float pageWidth = 1;
    float dragOffset = 0;
    bool isDragging = false;
    bool isAnimating = false;
    // The running slide and the page that it goes to.
    Tween activeTween;
    int pendingAnimateTarget = -1;
};
