/*
 * Shows one production slot and handles drops, clicks and removal on it. A dropped product starts
 * at once in a workshop or pen, while in the garage it is only assigned to the car. A click offers
 * a skip for a running unit or collects a finished one. The widget changes slotConfig through the
 * selected maker or directly, then redraws from it; in between, OnFrame moves only the loading bar
 * and hides a skip button that has nothing left to skip.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlut.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Pen.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Simple.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSkipButton.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlotLoading.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_GarageColomn.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceToMake_Drag.h"

DESCRIBE(Ui_ResourceMakerSlut, ProductDropTarget) {
    FIELDS(resourceIcon, Loading, skipButton, MinusButton, playerResources_SO, soCommand_BaseSelected);
}

DESCRIBE(Ui_ResourceMakerSlut_Minus, Component) {
    OPERATIONS(Button_RemoveResource);
}

void Ui_ResourceMakerSlut::OnFrame() {
    if (!slotConfig)
        return;
    UpdateLoading();
    if (!slotConfig->CurrentProducingResource)
        HideSkipButton();
}

bool Ui_ResourceMakerSlut::TryAcceptDraggedResource(const Ui_ResourceToMake_Drag& dragItem, bool showNotEnoughAlert) {
    const Ref<ResourceMaker> maker = SelectedMaker();
    // The tests for a maker and a product come first because TryAssign and TryStart use both
    // without checking.
    if (!maker || !dragItem.ResourcesToProduce || !slotConfig->IsFree())
        return false;
    const bool accepted = IsGarage() ? TryAssign(dragItem, showNotEnoughAlert)
                                     : TryStart(*maker, *slotConfig, dragItem, showNotEnoughAlert);
    if (accepted)
        RefreshWithCard();
    return accepted;
}

bool Ui_ResourceMakerSlut::TryAssign(const Ui_ResourceToMake_Drag& dragItem, bool showNotEnoughAlert) {
    const Ref<EnumSo_ResourceType> kind = dragItem.ResourcesToProduce->EnumSo_ResourceType;
    // The lock is tested first, so a locked car refuses without any alert about resources.
    if (IsCarLocked() ||
        !soCommand_BaseSelected->Base_ResourceMaker_Garage->HasEnoughResourceToStartProduce(kind, showNotEnoughAlert))
        return false;
    // Only the kind is recorded; nothing is started here.
    slotConfig->SetEnumSo(kind);
    return true;
}

void Ui_ResourceMakerSlut::OnPointerClick(const PointerEvent&) {
    // Hiding the whole row first leaves at most one skip button open in it.
    HideRowSkipButtons();
    if (slotConfig->CurrentProducingResource && skipButton) {
        skipButton->Owner().SetActive(true);
        skipButton->SetAction([this] { SkipProduction(); }, slotConfig->CurrentProducingResource);
    } else if (IsReadyToCollect()) {
        Collect();
    }
}

bool Ui_ResourceMakerSlut::IsReadyToCollect() const {
    return slotConfig && slotConfig->IsReady();
}

void Ui_ResourceMakerSlut::Collect() {
    const Ref<ResourceMaker> maker = SelectedMaker();
    if (!maker || !maker->CollectProducedResource(*slotConfig))
        return;
    // The slot is redrawn before the column hears of it, so the column finds this widget up to
    // date.
    RefreshAfterLoad();
    if (IsGarage())
        ui_ResourceMaker_GarageColomn->OnSlotCollected();
}

// The maker's next scan finishes the unit.
void Ui_ResourceMakerSlut::SkipProduction() {
    const Ref<ResourceMaker> maker = SelectedMaker();
    // Checked again because the unit may have finished between the click that bound this action
    // and the payment.
    if (!maker || !slotConfig->CurrentProducingResource)
        return;
    maker->SkipProduction(*slotConfig);
    // Fills the bar at once instead of waiting for that scan.
    if (Loading)
        Loading->ShowLoadingFull();
    HideSkipButton();
}

void Ui_ResourceMakerSlut::RemoveAssignedResource() {
    // What a locked car carries cannot be taken off. RefreshAfterLoad hides the minus button for
    // the same reason.
    if (IsCarLocked())
        return;
    slotConfig->Clear();
    RefreshWithCard();
}

void Ui_ResourceMakerSlut::RefreshAfterLoad() {
    // A widget without a slot is drawn like a free one.
    const bool filled = slotConfig && !slotConfig->IsFree();
    if (MinusButton)
        MinusButton->SetActive(filled && !IsCarLocked());
    if (filled)
        return ChangeIconAndStartLoading(slotConfig->enumSo_ResourceType);

    resourceIcon->Owner().SetActive(false);
    if (Loading)
        Loading->Owner().SetActive(false);
}

void Ui_ResourceMakerSlut::ChangeIconAndStartLoading(const Ref<EnumSo_ResourceType>& kind) {
    resourceIcon->Owner().SetActive(true);
    resourceIcon->sprite = playerResources_SO->GetSprite(kind);
    UpdateLoading();
}

// A car's card shows the cost of what is assigned.
void Ui_ResourceMakerSlut::RefreshWithCard() {
    RefreshAfterLoad();
    if (IsGarage())
        ui_ResourceMaker_GarageColomn->RefreshGarageColumnInfo();
}

// Gives the maker that the current selection holds, a workshop before a pen. It can be null, so
// callers check it before use.
Ref<ResourceMaker> Ui_ResourceMakerSlut::SelectedMaker() const {
    const SoCommand_BaseSelected& selected = *soCommand_BaseSelected;
    if (IsGarage())
        return selected.Base_ResourceMaker_Garage;
    if (selected.Base_ResourceMaker_Simple)
        return selected.Base_ResourceMaker_Simple;
    return selected.Base_ResourceMaker_Pen;
}

bool Ui_ResourceMakerSlut::IsCarLocked() const {
    return IsGarage() && ui_ResourceMaker_GarageColomn->IsLocked();
}

// An assigned slot with no unit running or finished leaves the bar as it was.
void Ui_ResourceMakerSlut::UpdateLoading() {
    if (!Loading)
        return;
    if (slotConfig->CurrentProducingResource)
        Loading->UpdateLoading(*slotConfig->CurrentProducingResource);
    else if (slotConfig->CurrentProducedResource)
        Loading->ShowLoadingFull();
}

void Ui_ResourceMakerSlut::HideSkipButton() {
    if (skipButton)
        skipButton->Owner().SetActive(false);
}

void Ui_ResourceMakerSlut::HideRowSkipButtons() {
    // Searches from the parent, so this slot's own button is hidden along with its neighbours'.
    for (const Ref<Ui_ResourceMakerSlut>& slot : Owner().Parent()->GetComponentsInChildren<Ui_ResourceMakerSlut>())
        slot->HideSkipButton();
}

void Ui_ResourceMakerSlut_Minus::Button_RemoveResource() {
    // The button has to sit inside a slot widget, as the result of the search is used unchecked.
    Owner().GetComponentInParent<Ui_ResourceMakerSlut>()->RemoveAssignedResource();
}
