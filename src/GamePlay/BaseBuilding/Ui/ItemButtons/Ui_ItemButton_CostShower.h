#pragma once

#include "GamePlay/BaseBuilding/Ui/ItemButtons/ItemButtonPart.h"

class PlayerResources_SO;
class Text;
class Ui_CostCards;

// Shows the price of an item that has not been bought, and how many of a collection item are left.
class Ui_ItemButton_CostShower : public ItemButtonPart {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    // Only a collection item's button has it.
    Ref<Text> text_ItemCount;
    Ref<Ui_CostCards> prefab_CostCard;
    Ref<GameObject> costcardParent;

protected:
    void OnFirstFrame() override;

private:
    void ShowCost(const std::vector<ResourceTypeAndAmount>& cost);
};
