#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Prelude.h"

// A window that its content is dragged behind; it glides on and springs back at the ends. Its object needs a graphic to
// take the touch and a RectMask. Content that is smaller than the window rests where its pivot says. The rows that the
// content's layout group places outside the window are not laid out inside, drawn or touched; see LayoutGroup.
class ScrollRect : public Component, public DragHandler {
public:
    // A child, usually sized by a ContentSizeFitter.
    Ref<GameObject> content;
    bool horizontal = false;

    // Shows the end of the content that its pivot lies at. Also happens whenever it is enabled.
    void ScrollToStart();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    // How far the content has to move to leave no gap in the window.
    float Overshoot() const;
    void MoveBy(float distance) { content->transform.position[Axis()] += distance; }

    float velocity = 0;
    float draggedThisFrame = 0;
    bool dragging = false;
};
