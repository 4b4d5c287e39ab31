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
    if (IsPage(index))
        LayOut({index}, index);
}

void Ui_DockMenu_PanelCarousel::AnimateToPanel(int target) {
    if (!IsPage(target))
        return;
    if (pendingAnimateTarget >= 0 && pendingAnimateTarget != target)
        Settle(pendingAnimateTarget);

    const int current = pages.getCurrentIndex();
    if (current < 0)
        return Settle(target);
    if (current == target)
        return;
    LayOut({std::min(current, target), std::max(current, target)}, current);
    SnapTo(target);
}

void Ui_DockMenu_PanelCarousel::BeginDrag() {
    const int current = pages.getCurrentIndex();
    if (current < 0 || pendingAnimateTarget >= 0)
        return;
    LayOut({pages.getPreviousIndex(current), current, pages.getNextIndex(current)}, current);
    isDragging = true;
}

void Ui_DockMenu_PanelCarousel::UpdateDrag(float distance) {
    if (isDragging)
        MoveTrack(ApplyEdgeResistance(distance));
}

void Ui_DockMenu_PanelCarousel::EndDrag(float distance) {
    if (!std::exchange(isDragging, false))
        return;
    MoveTrack(ApplyEdgeResistance(distance));
    const int neighbour = NeighbourRevealedBy(distance);
    const bool turnsPage = neighbour >= 0 && std::abs(distance) >= pageWidth * commitThresholdRatio;
    SnapTo(turnsPage ? neighbour : pages.getCurrentIndex());
}

void Ui_DockMenu_PanelCarousel::ResetCarousel() {
    CancelAnimation();
    isDragging = false;
    DestroyPanelsOutside({});
    ::Destroy(std::exchange(pagesTrack, nullptr));
}

void Ui_DockMenu_PanelCarousel::PrepareTrack() {
    if (!viewport->GetComponent<RectMask>())
        viewport->AddComponent<RectMask>();
    if (!pagesTrack) {
        pagesTrack = viewport->AddChild("PagesTrack");
        pagesTrack->transform = {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}};
    }
    pageWidth = std::max(1.0f, viewport->LocalRect().Size().x);
}

// Ends any drag or slide, and leaves just these pages on the track, in this order.
void Ui_DockMenu_PanelCarousel::LayOut(std::vector<int> indices, int inView) {
    CancelAnimation();
    isDragging = false;
    PrepareTrack();
    std::erase(indices, -1);
    DestroyPanelsOutside(indices);

    float x = 0;
    for (const int index : indices) {
        LayoutPanelAt(*pages.getOrCreatePanel(index), x);
        if (index == inView)
            baseTrackX = -x;
        x += pageWidth;
    }
    MoveTrack(0);
}

void Ui_DockMenu_PanelCarousel::LayoutPanelAt(GameObject& page, float x) const {
    page.SetParent(pagesTrack);
    page.transform = {
        .position = {x, 0}, .size = {pageWidth, 0}, .anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
    page.SetActive(true);
}

void Ui_DockMenu_PanelCarousel::DestroyPanelsOutside(const std::vector<int>& indices) const {
    for (int index = 0; index < pages.getPanelCount(); ++index)
        if (std::ranges::find(indices, index) == indices.end())
            pages.destroyPanel(index);
}

void Ui_DockMenu_PanelCarousel::MoveTrack(float offset) {
    dragOffset = offset;
    pagesTrack->transform.position.x = baseTrackX + offset;
}

float Ui_DockMenu_PanelCarousel::ApplyEdgeResistance(float distance) const {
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
        offset = target < current ? pageWidth : -pageWidth;
        pages.previewSelection(target);
    }
    pendingAnimateTarget = target;
    activeTween = Tween::Between(this, dragOffset, offset, snapDuration, [this](float value) { MoveTrack(value); })
                      .Eased(snapEase)
                      .OnComplete(this, [this, target] { Settle(target); });
}

void Ui_DockMenu_PanelCarousel::Settle(int index) {
    pages.setCurrentIndex(index);
    ShowPanelImmediate(index);
}

void Ui_DockMenu_PanelCarousel::CancelAnimation() {
    activeTween.Kill();
    pendingAnimateTarget = -1;
}
