#pragma once

#include "Engine/Prelude.h"

class BaseVerification;
class Button;
class EnumSo_ResourceType;
class Image;
class PlayerResources_SO;
class Text;

// Just over half of what the player owns.
int DefaultSellNumber(int owned);
// Stops at the 32-bit limits.
int SaleTotal(int unitPrice, int number);

// The small panel in which the player picks how many units of a good to sell.
class Ui_Inventory_SellResource : public Component {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<EnumSo_ResourceType> coin_resourceType;
    // What must have been built before anything can be sold.
    Ref<BaseVerification> baseVerification;
    // The panel. It is kept inside its parent's rectangle.
    Ref<GameObject> background;
    Ref<Image> resourceIcon;
    Ref<Text> text_ResourceNuber;
    Ref<Text> text_SellGold;
    Ref<Button> plusButton;
    Ref<Button> minusButton;
    Callbacks onSold;

    // Opens below the box at that world position.
    void OpenSellPanel(const Ref<EnumSo_ResourceType>& kind, Vec2 boxPosition);
    void CloseSellpanel();
    void Button_Pluse();
    void Button_Minus();
    void Button_Sell();

private:
    void PlaceBelow(Vec2 boxPosition);
    void SetSellNumber(int number);
    int Owned() const;
    int Total() const;

    Ref<EnumSo_ResourceType> enumSo_ResourceType;
    int sellNumber = 0;
};
