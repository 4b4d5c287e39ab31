/*
 * Passes a dragged product on to the subclass's Offer: without an alert when the pointer sweeps
 * over, with one when it is dropped. A subclass can then use TryStart to pay for and start the
 * product.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/ProductDropTarget.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceToMake_Drag.h"

DESCRIBE(ProductDropTarget, Component) {
    FIELDS(soCommand_UiPanels);
}

void ProductDropTarget::OnPointerEnter(const PointerEvent& event) {
    // Plain hovering must not offer anything, hence both the press and the drag flag.
    if (event.pressed && soCommand_UiPanels->IsDraggingUI)
        OfferDragged(event, false);
}

void ProductDropTarget::OnDrop(const PointerEvent& event) {
    OfferDragged(event, true);
}

void ProductDropTarget::OfferDragged(const PointerEvent& event, bool showNotEnoughAlert) {
    if (const auto* dragItem = event.dragged ? event.dragged->Peek<Ui_ResourceToMake_Drag>() : nullptr)
        Offer(*dragItem, showNotEnoughAlert);
}

// The caller makes sure that the slot is free and the product is set; only the resources are
// checked here.
bool ProductDropTarget::TryStart(ResourceMaker& maker, SlotConfig& slot, const Ui_ResourceToMake_Drag& dragItem,
                                 bool showNotEnoughAlert) {
    if (!maker.HasEnoughResourceToStartProduce(*dragItem.ResourcesToProduce)) {
        if (showNotEnoughAlert)
            soCommand_UiPanels->Open_AlertNotEnoughResource();
        return false;
    }
    maker.StartProduceResource(dragItem.ResourcesToProduce, slot);
    return true;
}
