#pragma once

#include "GamePlay/BaseBuilding/Ui/ResourceMaker/ProductDropTarget.h"

class EnumSo_ResourceType;
class Image;
class PlayerResources_SO;
class SoCommand_BaseSelected;
class Ui_ResourceMakerSkipButton;
class Ui_ResourceMakerSlotLoading;
class Ui_ResourceMaker_GarageColomn;

// One slot in the production panel. It takes a dragged product; a tap collects a ready one, or offers to skip a running
// one, in place of any other slot's offer. A car's slot is only assigned its product, and leaves the timer and the skip
// to its column.
class Ui_ResourceMakerSlut : public ProductDropTarget, public PressHandler {
public:
    Ref<Image> resourceIcon;
    // These three are optional. Loading is only ever hidden here: the slot's animation states show it.
    Ref<Ui_ResourceMakerSlotLoading> Loading;
    Ref<Ui_ResourceMakerSkipButton> skipButton;
    Ref<GameObject> MinusButton;
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;

    // Whoever makes the widget sets these; only a car's slot has a column.
    Ref<SlotConfig> slotConfig;
    Ref<Ui_ResourceMaker_GarageColomn> ui_ResourceMaker_GarageColomn;

    bool TryAcceptDraggedResource(const Ui_ResourceToMake_Drag& dragItem, bool showNotEnoughAlert);
    // Redraws it from its record.
    void RefreshAfterLoad();
    // Empties a slot of a car that is not locked.
    void RemoveAssignedResource();
    void SkipProduction();
    bool IsReadyToCollect() const;

    bool Offer(const Ui_ResourceToMake_Drag& dragItem, bool showNotEnoughAlert) override {
        return TryAcceptDraggedResource(dragItem, showNotEnoughAlert);
    }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override { HideSkipButton(); }
    void OnFrame() override;

private:
    bool IsGarage() const { return static_cast<bool>(ui_ResourceMaker_GarageColomn); }
    Ref<ResourceMaker> SelectedMaker() const;
    bool TryAssign(const Ui_ResourceToMake_Drag& dragItem, bool showNotEnoughAlert);
    bool IsCarLocked() const;
    void Collect();
    void RefreshWithCard();
    void ChangeIconAndStartLoading(const Ref<EnumSo_ResourceType>& kind);
    void UpdateLoading();
    void HideSkipButton();
    // A row offers one skip at a time.
    void HideRowSkipButtons();
};

// The button that takes an assigned product out of the slot above it.
class Ui_ResourceMakerSlut_Minus : public Component {
public:
    void Button_RemoveResource();
};
