/*
 * Pages are placed at slot times pageWidth on one track, and only the track's x changes in a slide
 * or drag. AnimateToPanel and BeginDrag go through PrepareVisiblePanels to fill the track; SnapTo
 * then tweens dragOffset, and Settle commits the new index to the owner and cuts the track back to
 * that page. The owner keeps the current index and the page objects, reached through the Pages
 * callbacks, so Initialize must run before anything else.
 */
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_PanelCarousel.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/RectMask.h"

DESCRIBE(Ui_DockMenu_PanelCarousel, Component) {
    FIELDS(snapDuration, commitThresholdRatio, edgeResistance, snapEase);
}

void Ui_DockMenu_PanelCarousel::Initialize(const Ref<GameObject>& pagesViewport, Pages owner) {
    viewport = pagesViewport;
    pages = std::move(owner);
    PrepareTrack();
}

void Ui_DockMenu_PanelCarousel::ShowPanelImmediate(int index) {
    StopMoving();
    PrepareTrack();
    if (!IsPage(index))
        return;
    // Pages go before the new one is laid out; the index shown stays the sole entry of
    // visibleIndices, at slot 0, which is why the track returns to x 0.
    CleanupSpawnedPanelsExcept(index);
    LayoutPanel(*pages.getOrCreatePanel(index), 0);
    pagesTrack->transform.position = {};
}

void Ui_DockMenu_PanelCarousel::AnimateToPanel(int target) {
    if (!IsPage(target))
        return;
    // The owner's index changes only in Settle, so a running slide is committed first. Sliding
    // from 0 to 2 and then asked for 0, this settles on 2 and slides back from there.
    if (pendingAnimateTarget >= 0 && pendingAnimateTarget != target)
        Settle(pendingAnimateTarget);

    const int current = pages.getCurrentIndex();
    if (current < 0)
        return Settle(target);
    if (current == target)
        return;
    // Sorted so the lower index lies on the left. The two pages take slots 0 and 1 whatever the
    // gap between them, so going from 0 to 3 still moves one page width.
    PrepareVisiblePanels({std::min(current, target), std::max(current, target)});
    SnapTo(target);
}

void Ui_DockMenu_PanelCarousel::BeginDrag() {
    const int current = pages.getCurrentIndex();
    if (current < 0 || isAnimating)
        return;
    PrepareVisiblePanels({pages.getPreviousIndex(current), current, pages.getNextIndex(current)});
    isDragging = true;
}

void Ui_DockMenu_PanelCarousel::UpdateDrag(float distance) {
    if (isDragging)
        SetDragOffset(ApplyEdgeResistance(distance));
}

void Ui_DockMenu_PanelCarousel::EndDrag(float distance) {
    // Also false when BeginDrag refused or StopMoving ended the drag, so the rest of that gesture
    // is ignored.
    if (!std::exchange(isDragging, false))
        return;
    SetDragOffset(ApplyEdgeResistance(distance));
    const int neighbour = NeighbourRevealedBy(distance);
    // The raw distance is compared, not the resisted one. With pageWidth 1000 and a ratio of 0.28,
    // a drag of -300 turns to the next page and one of -200 springs back.
    const bool turnsPage = neighbour >= 0 && std::abs(distance) >= pageWidth * commitThresholdRatio;
    SnapTo(turnsPage ? neighbour : pages.getCurrentIndex());
}

void Ui_DockMenu_PanelCarousel::ResetCarousel() {
    StopMoving();
    // Has the owner destroy its pages before the track that is their parent goes. Clearing
    // pagesTrack lets EnsurePagesTrack build a new one later.
    CleanupAllSpawnedPanels();
    ::Destroy(std::exchange(pagesTrack, nullptr));
}

// ---- The track and its pages

void Ui_DockMenu_PanelCarousel::PrepareTrack() {
    EnsureViewportMask();
    EnsurePagesTrack();
    RefreshPageWidth();
}

void Ui_DockMenu_PanelCarousel::EnsureViewportMask() {
    if (!viewport->GetComponent<RectMask>())
        viewport->AddComponent<RectMask>();
}

void Ui_DockMenu_PanelCarousel::EnsurePagesTrack() {
    if (pagesTrack)
        return;
    pagesTrack = viewport->AddChild("PagesTrack");
    pagesTrack->transform = {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}};
}

void Ui_DockMenu_PanelCarousel::RefreshPageWidth() {
    // The floor of 1 keeps a viewport with no width from stacking the pages at x 0 and bringing
    // the threshold in EndDrag down to 0.
    pageWidth = std::max(1.0f, viewport->LocalRect().Size().x);
}

// Ends any drag or slide, and leaves just these pages on the track, with the current one in view.
void Ui_DockMenu_PanelCarousel::PrepareVisiblePanels(std::vector<int> indices) {
    StopMoving();
    PrepareTrack();
    visibleIndices = std::move(indices);
    // A missing neighbour takes no slot: on the first page {-1, 0, 1} becomes {0, 1}, and the
    // current page is then at slot 0 instead of 1.
    std::erase(visibleIndices, -1);
    for (int slot = 0; slot < std::ssize(visibleIndices); ++slot)
        LayoutPanel(*pages.getOrCreatePanel(visibleIndices[slot]), slot);
    HidePanelsOutsideVisibleRange();
    ApplyTrackPosition();
}

void Ui_DockMenu_PanelCarousel::LayoutPanelAt(GameObject& page, float x) const {
    page.SetParent(pagesTrack);
    page.transform = {
        .position = {x, 0}, .size = {pageWidth, 0}, .anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
    page.SetActive(true);
}

void Ui_DockMenu_PanelCarousel::CleanupSpawnedPanelsExcept(int index) {
    visibleIndices = {index};
    HidePanelsOutsideVisibleRange();
}

void Ui_DockMenu_PanelCarousel::CleanupAllSpawnedPanels() {
    visibleIndices.clear();
    HidePanelsOutsideVisibleRange();
}

void Ui_DockMenu_PanelCarousel::HidePanelsOutsideVisibleRange() const {
    // Runs over all indices, so destroyPanel must accept a page that has no instance.
    for (int index = 0; index < pages.getPanelCount(); ++index)
        if (std::ranges::count(visibleIndices, index) == 0)
            pages.destroyPanel(index);
}

// ---- Moving the track

float Ui_DockMenu_PanelCarousel::GetBaseTrackX() const {
    // The current page is in slot 0 or 1, never further. visibleIndices must not be empty here.
    return visibleIndices.front() == pages.getCurrentIndex() ? 0 : -pageWidth;
}

void Ui_DockMenu_PanelCarousel::ApplyTrackPosition() {
    pagesTrack->transform.position.x = GetBaseTrackX() + dragOffset;
}

void Ui_DockMenu_PanelCarousel::SetDragOffset(float offset) {
    dragOffset = offset;
    ApplyTrackPosition();
}

float Ui_DockMenu_PanelCarousel::ApplyEdgeResistance(float distance) const {
    // At an edge with a resistance of 0.35, a finger that moves 100 moves the track 35.
    return NeighbourRevealedBy(distance) >= 0 ? distance : distance * edgeResistance;
}

int Ui_DockMenu_PanelCarousel::NeighbourRevealedBy(float distance) const {
    const int current = pages.getCurrentIndex();
    return distance > 0 ? pages.getPreviousIndex(current) : pages.getNextIndex(current);
}

// The target is the current page or lies right beside it on the track.
void Ui_DockMenu_PanelCarousel::SnapTo(int target) {
    const int current = pages.getCurrentIndex();
    float offset = 0;
    if (target != current) {
        // Offsets add to the base position. With width 400 and the current page in slot 1, the
        // base is -400: a lower target ends at 0, a higher one at -800.
        offset = target < current ? pageWidth : -pageWidth;
        pages.previewSelection(target);
    }
    isAnimating = true;
    pendingAnimateTarget = target;
    activeTween = Tween::Between(this, dragOffset, offset, snapDuration, [this](float value) { SetDragOffset(value); })
                      .Eased(snapEase)
                      .OnComplete(this, [this, target] { Settle(target); });
}

// The index is a copy, so StopMoving may clear pendingAnimateTarget even when AnimateToPanel
// passed that in.
void Ui_DockMenu_PanelCarousel::Settle(int index) {
    pages.setCurrentIndex(index);
    ShowPanelImmediate(index);
}

void Ui_DockMenu_PanelCarousel::StopMoving() {
    CancelAnimation();
    isDragging = false;
    dragOffset = 0;
    pendingAnimateTarget = -1;
}

// Leaves dragOffset and pendingAnimateTarget alone, so after OnDisabled cuts a slide short,
// AnimateToPanel to another page still settles it first.
void Ui_DockMenu_PanelCarousel::CancelAnimation() {
    activeTween.Kill();
    isAnimating = false;
}
