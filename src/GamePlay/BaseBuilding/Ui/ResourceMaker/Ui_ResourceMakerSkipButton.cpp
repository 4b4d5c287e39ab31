/*
 * Prices the rest of a running unit, keeps that price on the button, and on a click takes payment
 * and runs the bound action. SetAction supplies both the action and the unit whose time is read.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSkipButton.h"

#include <cmath>

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotConfig.h"

DESCRIBE(Ui_ResourceMakerSkipButton, Component) {
    FIELDS(text, button, enumSo_coin, playerResources_SO, soCommand_UiPanels, skipProducingResource_EventSo);
}

int SkipPriceFor(float remainingSeconds) {
    constexpr float FreeSkipThresholdSeconds = 15;
    constexpr double GemsPerStartedMinute = 2;
    if (remainingSeconds < FreeSkipThresholdSeconds)
        return 0;
    // 15 seconds cost 2, 60 still cost 2, and 61 begin a second minute and cost 4.
    const double price = GemsPerStartedMinute * std::ceil(remainingSeconds / 60);
    // Capped before the cast, since converting a double beyond the range of int is undefined.
    return static_cast<int>(std::min<double>(price, std::numeric_limits<int>::max()));
}

void Ui_ResourceMakerSkipButton::OnEnabled() {
    Listen(button->Clicked, &Ui_ResourceMakerSkipButton::skipPrice);
}

void Ui_ResourceMakerSkipButton::SetAction(std::function<void()> newAction, const Ref<ProducingResources>& data) {
    action = std::move(newAction);
    resourceData = data;
    UpdateVisualPrice();
}

int Ui_ResourceMakerSkipButton::CalculateDynamicPrice() const {
    return resourceData ? SkipPriceFor(resourceData->RemainingTime()) : 0;
}

void Ui_ResourceMakerSkipButton::SetNumber(int number) {
    text->SetText(std::to_string(number));
}

void Ui_ResourceMakerSkipButton::skipPrice() {
    if (!resourceData)
        return;
    // Worked out again at the click, so the player pays for the time left now. A price of 0 skips
    // the payment altogether.
    if (const int price = CalculateDynamicPrice(); price > 0) {
        if (!playerResources_SO->IsValidToDecrease(enumSo_coin, price, true)) {
            soCommand_UiPanels->Open_AlertNotEnoughResource();
            Owner().SetActive(false);
            return;
        }
        playerResources_SO->DecreaseAmount(enumSo_coin, price);
    }
    // Raised before the action, which may replace resourceData.
    skipProducingResource_EventSo->Raise(resourceData->EnumSo_ResourceType);
    // A copy, for the action may bind the button anew.
    if (const std::function<void()> paidFor = action)
        paidFor();
    // Comes last, to take in whatever the event and the action have stored.
    Prefs().Flush();
}
