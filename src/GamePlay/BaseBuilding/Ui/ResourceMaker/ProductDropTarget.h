#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Prelude.h"

class ResourceMaker;
class SoCommand_UiPanels;
class Ui_ResourceToMake_Drag;
struct SlotConfig;

// A slot or a plot. It takes a dragged product as soon as that passes over it, so one sweep can fill several.
class ProductDropTarget : public Component, public HoverHandler, public DropHandler {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;

    // False when it refuses. The store alerts to a shortfall whatever the flag says, also when the same sweep has
    // started the product elsewhere already: the tutorial hears the alert.
    virtual bool Offer(const Ui_ResourceToMake_Drag& dragItem, bool showNotEnoughAlert) = 0;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

protected:
    // Starts the dragged product in a free slot, if the player can pay for it.
    bool TryStart(ResourceMaker& maker, SlotConfig& slot, const Ui_ResourceToMake_Drag& dragItem,
                  bool showNotEnoughAlert);

private:
    void OfferDragged(const PointerEvent& event, bool showNotEnoughAlert);
};
