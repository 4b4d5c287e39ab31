/*
 * Carries a sale from opening the panel to payment. OpenSellPanel stores the good and picks a
 * starting number, the plus and minus buttons move that number by one, and Button_Sell swaps the
 * goods for coins and closes the panel. The stored kind and sellNumber are the state these steps
 * share, and both the amount owned and the total are looked up afresh from them.
 */
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_Inventory_SellResource.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/BaseVerification.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(Ui_Inventory_SellResource, Component) {
    FIELDS(playerResources_SO, coin_resourceType, baseVerification, background, resourceIcon, text_ResourceNuber,
           text_SellGold, plusButton, minusButton, onSold);
    OPERATIONS(CloseSellpanel, Button_Pluse, Button_Minus, Button_Sell);
}

// 10 owned gives 10 / 2 + 1 = 6, and 9 gives 5 because the division drops the remainder.
int DefaultSellNumber(int owned) {
    return std::abs(owned / 2) + 1;
}

// The product is formed in 64 bits, so it cannot overflow before it is cut: 50,000 at a price of
// 50,000 makes 2,500,000,000, which becomes 2,147,483,647.
int SaleTotal(int unitPrice, int number) {
    return SaturateToInt(std::int64_t{unitPrice} * number);
}

void Ui_Inventory_SellResource::OpenSellPanel(const Ref<EnumSo_ResourceType>& kind, Vec2 boxPosition) {
    if (!baseVerification->IsValidation()) {
        Log::Info("Base Verification Failed. Cannot open sell panel.");
        return;
    }
    UIAnimation::Show(*background);
    PlaceBelow(boxPosition);
    // Must come before SetSellNumber and Owned, which look up the amount and price of this kind.
    enumSo_ResourceType = kind;
    resourceIcon->sprite = playerResources_SO->GetSprite(kind);
    SetSellNumber(DefaultSellNumber(Owned()));
}

void Ui_Inventory_SellResource::CloseSellpanel() {
    UIAnimation::Hide(*background);
}

void Ui_Inventory_SellResource::PlaceBelow(Vec2 boxPosition) {
    constexpr Vec2 offset{0, -120};
    background->SetWorldPosition(boxPosition + offset);

    // The limits allow for the panel's own extent. In a room from -500 to 500, a panel reaching
    // from -100 to 100 may sit between -400 and 400.
    const Rect room = background->Parent()->LocalRect();
    const Rect panel = background->LocalRect();
    background->SetLocalPosition(glm::clamp(background->LocalPosition(), room.min - panel.min, room.max - panel.max));
}

void Ui_Inventory_SellResource::Button_Pluse() {
    if (sellNumber >= Owned())
        Log::Info("No enough resource");
    else
        SetSellNumber(sellNumber + 1);
}

void Ui_Inventory_SellResource::Button_Minus() {
    if (sellNumber <= 0)
        Log::Info("Can't go less than zero");
    else
        SetSellNumber(sellNumber - 1);
}

void Ui_Inventory_SellResource::Button_Sell() {
    // Checked before either amount is touched, so a refused sale changes nothing and leaves the
    // panel open.
    if (!playerResources_SO->IsValidToDecrease(enumSo_ResourceType, sellNumber, true))
        return;
    playerResources_SO->DecreaseAmount(enumSo_ResourceType, sellNumber);
    // The total depends on price and sellNumber, not on what is left, so taking the goods first
    // does not lower it.
    playerResources_SO->IncreaseAmount(coin_resourceType, Total());
    Log::Info("Total Gold To Add: {}", Total());
    Log::Info("Sell Number: {}", sellNumber);
    onSold.Invoke();
    CloseSellpanel();
}

// Later changes to sellNumber all pass through here, which keeps both texts and both buttons in
// step with it.
void Ui_Inventory_SellResource::SetSellNumber(int number) {
    sellNumber = number;
    text_ResourceNuber->SetText(std::to_string(sellNumber));
    text_SellGold->SetText(std::to_string(Total()));
    plusButton->SetInteractable(sellNumber != Owned());
    minusButton->SetInteractable(sellNumber != 0);
}

int Ui_Inventory_SellResource::Owned() const {
    return playerResources_SO->NewGetAmount(enumSo_ResourceType);
}

int Ui_Inventory_SellResource::Total() const {
    return SaleTotal(playerResources_SO->GetPrice(enumSo_ResourceType), sellNumber);
}
