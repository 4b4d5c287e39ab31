#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/Car.h"

class Button;
class Image;
class PlayerResources_SO;
class SoCommand_BaseSelected;
class SoCommand_Player;
class SoCommand_UiPanels;
class Sprite;
class Ui_ResourceMakerSkipButton;
class Ui_ResourceMakerSlotLoading;
class Ui_ResourceMakerSlut;

// One car in the garage's panel: its slots, and the buttons that add a slot, start it and skip its run. It follows its
// car every frame.
class Ui_ResourceMaker_GarageColomn : public Component {
public:
    int maxSlotCount = 4;
    // What a start costs on top of the ingredients.
    Ref<EnumSo_ResourceType> enumSo_ResourceType_Motivation;
    std::uint8_t motivationNumber = 0;

    Ref<Ui_ResourceMakerSlut> prefabSlotGarage;
    Ref<GameObject> sloParent;

    Ref<Button> button_startProduce;
    Ref<Ui_ResourceMakerSlotLoading> loading;
    Ref<Ui_ResourceMakerSkipButton> skipButton;
    // For the info card.
    Ref<Sprite> sprite_Coin;
    // Optional. A highlight that the column only ever clears.
    Ref<Image> image_ColumnSelection;

    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<SoCommand_Player> soCommand_Player;
    Ref<PlayerResources_SO> playerResources_SO;

    // The panel makes these two: the button before the slots, whose Ui_ChangeText shows the price of one more, and the
    // optional card with the cost of the load.
    Ref<GameObject> gmPlusButton;
    Ref<GameObject> GmColumnInfo;
    // The minus buttons of its slots, which all go while the car is locked.
    std::vector<Ref<GameObject>> GmMinusButton;

    void SetAddSlotCoinType(const Ref<EnumSo_ResourceType>& kind) { enumSo_ResourceType_Coin = kind; }
    // Once, and last; it makes the slots' widgets.
    void SetCar(::Car& car);
    bool IsLocked() const { return Car->IsInteractionLocked(); }
    // Redraws it and its card from the car.
    void RefreshAfterLoad();
    void ClearMinusButtonList() { GmMinusButton.clear(); }
    // Lists a slot's minus button once; nothing for none.
    void SyncMinusButtonList(const Ref<GameObject>& minusButton);
    void ClearColumnSelectionVisual();

    // Its slots call these two.
    void RefreshGarageColumnInfo();
    void OnSlotCollected();

    void Button_StartProducing();
    void Button_AddSlot();

protected:
    void OnEnabled() override { ClearColumnSelectionVisual(); }
    void OnFrame() override { FollowCar(); }

private:
    void SpawnSlot(SlotConfig& slot);
    void FollowCar();
    void UpdateLoadingUI();
    void SetRemainingTimeText(float seconds);
    void UpdateStartButtonState();
    void UpdatePlusButtonVisibility();
    void UpdateEmptySlotsVisibility();
    void RefreshMinusButtonsForAssignedSlots();
    void SyncSkipButtonWithCarState();
    Ref<ProducingResources> UnitToSkip() const;
    void SkipCarProduction();
    bool CanAddSlot() const;
    // A shortfall opens the not-enough alert.
    bool CanPay(const Ref<EnumSo_ResourceType>& kind, int amount) const;
    void OpenNotEnoughAlert() const;

    Ref<::Car> Car;
    Ref<EnumSo_ResourceType> enumSo_ResourceType_Coin;
    std::vector<Ref<Ui_ResourceMakerSlut>> slotWidgets;
    Ref<ProducingResources> _skipBoundProducingData;
};
