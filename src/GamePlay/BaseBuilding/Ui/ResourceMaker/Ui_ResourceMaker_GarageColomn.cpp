/*
 * Keeps one car's column in step with its car and turns the column's buttons into payments and
 * changes to that car. SetCar binds the car and spawns a widget for each slot; from then on
 * FollowCar copies the car's timer, lock and start state into the column every frame.
 * RefreshAfterLoad is the fuller redraw, run after a change, which also covers the slots, their
 * minus buttons and the cost card. Starting and adding a slot share one order: check, pay, let the
 * garage change the car, then redraw.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_GarageColomn.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/Resources/Payment.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSkipButton.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlotLoading.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlut.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ChangeText.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_CostCards.h"

DESCRIBE(Ui_ResourceMaker_GarageColomn, Component) {
    FIELDS(maxSlotCount, enumSo_ResourceType_Motivation, motivationNumber);
    FIELDS(prefabSlotGarage, sloParent, button_startProduce, loading, skipButton, sprite_Coin, image_ColumnSelection);
    FIELDS(soCommand_BaseSelected, soCommand_UiPanels, soCommand_Player, playerResources_SO);
    OPERATIONS(Button_StartProducing);
}

// Needs gmPlusButton, the coin type and any info card to be in place already, because the price is
// written and the column redrawn here. A second call would append a second set of widgets, since
// slotWidgets is not emptied.
void Ui_ResourceMaker_GarageColomn::SetCar(::Car& car) {
    Car = &car;
    gmPlusButton->GetComponent<Ui_ChangeText>()->ChangeText(std::to_string(car.IncreaseSlotPrice));
    ClearMinusButtonList();
    for (SlotConfig& slot : car.slotConfigs)
        SpawnSlot(slot);
    RefreshAfterLoad();
}

void Ui_ResourceMaker_GarageColomn::SpawnSlot(SlotConfig& slot) {
    const auto widget = slotWidgets.emplace_back(Instantiate(prefabSlotGarage, sloParent));
    // The widget is already in the list when it is named, so the numbering starts at Slot_1.
    widget->Owner().name = fmt::format("Slot_{}", slotWidgets.size());
    widget->slotConfig = &slot;
    widget->ui_ResourceMaker_GarageColomn = this;
    // On a locked car the column's own refresh leaves the widgets alone, so a filled slot has to
    // be drawn here.
    if (!slot.IsFree())
        widget->RefreshAfterLoad();
    SyncMinusButtonList(widget->MinusButton);
    // The slot for sale comes after the bought ones, in their reading order.
    if (gmPlusButton)
        gmPlusButton->SetSiblingIndex(sloParent->Children().size() - 1);
}

void Ui_ResourceMaker_GarageColomn::SyncMinusButtonList(const Ref<GameObject>& minusButton) {
    if (minusButton && std::ranges::find(GmMinusButton, minusButton) == GmMinusButton.end())
        GmMinusButton.push_back(minusButton);
}

// An unlocked car has all its slots redrawn, which also settles their minus buttons. A locked one
// only has those buttons hidden, and its widgets keep what they show.
void Ui_ResourceMaker_GarageColomn::RefreshAfterLoad() {
    if (!Car)
        return;
    FollowCar();
    ClearColumnSelectionVisual();
    RefreshGarageColumnInfo();
    if (!IsLocked())
        return RefreshMinusButtonsForAssignedSlots();
    for (const Ref<GameObject>& minusButton : GmMinusButton)
        minusButton->SetActive(false);
}

// Taking the last unit unlocks the car, which may hold a product that is only assigned.
void Ui_ResourceMaker_GarageColomn::OnSlotCollected() {
    FollowCar();
    if (!IsLocked())
        RefreshMinusButtonsForAssignedSlots();
    RefreshGarageColumnInfo();
}

// Runs every frame as well as inside the refreshes, so it does nothing until SetCar has given the
// column a car.
void Ui_ResourceMaker_GarageColomn::FollowCar() {
    if (!Car)
        return;
    UpdateLoadingUI();
    UpdateStartButtonState();
    UpdatePlusButtonVisibility();
    UpdateEmptySlotsVisibility();
}

// Progress and remaining time are written only during a run. The skip button is synced either way,
// so that it also disappears once there is nothing left to skip.
void Ui_ResourceMaker_GarageColomn::UpdateLoadingUI() {
    loading->Owner().SetActive(Car->IsStartedToProduce);
    if (Car->IsStartedToProduce) {
        loading->ShowProgress(Car->CurrentProductionTime, Car->TotalProductionTime);
        SetRemainingTimeText(Car->RemainingProductionTime());
    }
    SyncSkipButtonWithCarState();
}

void Ui_ResourceMaker_GarageColomn::SetRemainingTimeText(float seconds) {
    loading->SetTimer(seconds);
}

void Ui_ResourceMaker_GarageColomn::ClearColumnSelectionVisual() {
    // Zero alpha makes the highlight invisible while its object stays active.
    if (image_ColumnSelection)
        image_ColumnSelection->color = {0, 0, 0, 0};
}

void Ui_ResourceMaker_GarageColomn::UpdateStartButtonState() {
    button_startProduce->SetInteractable(Car->CanStart());
}

void Ui_ResourceMaker_GarageColomn::UpdatePlusButtonVisibility() {
    gmPlusButton->SetActive(CanAddSlot());
}

void Ui_ResourceMaker_GarageColomn::UpdateEmptySlotsVisibility() {
    // While the car is locked, its free slots are hidden: with three slots of which two are
    // filled, two widgets stay visible. A widget without a slot record is hidden in both cases.
    const bool showsFreeSlots = !IsLocked();
    for (const auto& widget : slotWidgets)
        widget->Owner().SetActive(widget->slotConfig && (showsFreeSlots || !widget->slotConfig->IsFree()));
}

// Each slot shows its button while it is assigned and the car is not locked.
void Ui_ResourceMaker_GarageColomn::RefreshMinusButtonsForAssignedSlots() {
    for (const auto& widget : slotWidgets)
        widget->RefreshAfterLoad();
}

// This runs every frame, so the action is bound again only when the unit differs from the
// remembered one. Losing the unit stores null, and so the same unit is bound afresh if it returns.
void Ui_ResourceMaker_GarageColomn::SyncSkipButtonWithCarState() {
    const Ref<ProducingResources> unit = UnitToSkip();
    skipButton->Owner().SetActive(static_cast<bool>(unit));
    if (std::exchange(_skipBoundProducingData, unit) != unit && unit)
        skipButton->SetAction([this] { SkipCarProduction(); }, unit);
}

// Without its garage the skip would be paid for and do nothing.
Ref<ProducingResources> Ui_ResourceMaker_GarageColomn::UnitToSkip() const {
    // Either a missing garage or a player who may not skip yields null, which hides the button.
    const auto garage = soCommand_BaseSelected->Base_ResourceMaker_Garage;
    return garage && soCommand_Player->Allowed_UseSkipButton ? garage->GetOrRepairProducingDataForSkip(*Car) : nullptr;
}

void Ui_ResourceMaker_GarageColomn::SkipCarProduction() {
    soCommand_BaseSelected->Base_ResourceMaker_Garage->SkipCarProduction(*Car);
    RefreshAfterLoad();
}

// The card adds up the ingredients whatever their kinds, so a garage should take nothing but coins.
void Ui_ResourceMaker_GarageColomn::RefreshGarageColumnInfo() {
    // Also called by the slots, so the garage and the optional card are checked here, whereas Car
    // must already be set.
    const auto garage = soCommand_BaseSelected->Base_ResourceMaker_Garage;
    if (!GmColumnInfo || !garage)
        return;
    ClearColumnSelectionVisual();
    GmColumnInfo->SetActive(Car->CanStart());
    // The total is filled in even when the card is hidden. Ingredients priced 30 and 20 show as
    // 50, and no ingredients show as 0.
    int total = 0;
    for (const resourceAndPrice& ingredient : garage->BuildRequirementTotalsForFilledSlots(Car->slotConfigs))
        total += ingredient.Price;
    GmColumnInfo->GetComponent<Ui_CostCards>()->Initialize(total, sprite_Coin);
}

// CanStart is tested again here, so the call does not rely on the button's state from the last
// frame.
void Ui_ResourceMaker_GarageColomn::Button_StartProducing() {
    const auto garage = soCommand_BaseSelected->Base_ResourceMaker_Garage;
    if (!garage || !Car || !Car->CanStart())
        return;
    // Ingredients and motivation go into one list and one TryPay call, so production starts only
    // if that whole payment succeeds.
    std::vector<ResourceTypeAndAmount> cost = CostOf(garage->BuildRequirementTotalsForFilledSlots(Car->slotConfigs));
    cost.push_back({motivationNumber, enumSo_ResourceType_Motivation});
    if (!TryPay(*playerResources_SO, cost))
        return;
    garage->StartProduceResource(*Car);
    RefreshAfterLoad();
}

// The lock and the slot limit are tested before any coins are taken. A price of zero or less skips
// the payment and the slot is added free.
void Ui_ResourceMaker_GarageColomn::Button_AddSlot() {
    if (!Car || !CanAddSlot())
        return;
    if (const int price = Car->IncreaseSlotPrice; price > 0) {
        if (!CanPay(enumSo_ResourceType_Coin, price))
            return;
        playerResources_SO->DecreaseAmount(enumSo_ResourceType_Coin, price);
    }
    // AddSlot hands back the new slot, which gets its widget at once. The flush comes after both
    // the payment and the addition.
    SpawnSlot(soCommand_BaseSelected->Base_ResourceMaker_Garage->AddSlot(Car->slotConfigs));
    Prefs().Flush();
    RefreshAfterLoad();
}

bool Ui_ResourceMaker_GarageColomn::CanAddSlot() const {
    // With maxSlotCount at 4, a car with three slots can take one more and a car with four cannot.
    return !IsLocked() && std::ssize(Car->slotConfigs) < maxSlotCount;
}

bool Ui_ResourceMaker_GarageColomn::CanPay(const Ref<EnumSo_ResourceType>& kind, int amount) const {
    if (playerResources_SO->IsValidToDecrease(kind, amount, true))
        return true;
    OpenNotEnoughAlert();
    return false;
}

void Ui_ResourceMaker_GarageColomn::OpenNotEnoughAlert() const {
    soCommand_UiPanels->Open_AlertNotEnoughResource();
}
