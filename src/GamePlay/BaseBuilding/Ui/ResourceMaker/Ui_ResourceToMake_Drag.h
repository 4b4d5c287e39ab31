#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Prelude.h"

class ResourcesToProduce;
class SoCommand_UiPanels;
class Ui_ResourceMakerInformation;

// A product's icon in the panel. While it is dragged it is offered to every slot and plot under the finger, and near
// its place it shows the recipe. It needs a CanvasGroup, and rests at its anchor.
class Ui_ResourceToMake_Drag : public Component, public DragHandler, public HoverHandler {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    // How far it may be from its place and still show the popup.
    float fingerDistanceToShowInfo = 0;

    // The panel sets these two.
    Ref<::ResourcesToProduce> ResourcesToProduce;
    Ref<Ui_ResourceMakerInformation> Information;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { UpdatePopup(); }
    void OnPointerExit(const PointerEvent&) override { HidePopup(); }

protected:
    void OnDisabled() override { ReleaseDragLock(); }

private:
    void SetLifted(bool lifted);
    void OfferAt(Vec2 screenPoint) const;
    void UpdatePopup();
    void HidePopup();
    void ReleaseDragLock();

    Vec2 startPosition{};
    bool ownsDragLock = false;
};
