#pragma once

#include "Engine/Prelude.h"

class PlayerResources_SO;
class ResourcesToProduce;
class Ui_ChangeText;

// Shows a recipe: in the popup over a touched product, and in short on the product's card.
class Ui_ResourceMakerInformation : public Component {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<Ui_ChangeText> text_ProduceTime;
    // Both optional.
    Ref<Ui_ChangeText> text_Name, text_OwnedAmount;
    // One for each ingredient; it carries a Ui_ChangeImage and a Ui_ChangeText.
    Ref<GameObject> Prefab_infoCard;
    Ref<GameObject> cardParent;
    // Stands in for the cards when there are no ingredients.
    Ref<GameObject> freeLabel;

    void ShowInfo(const ResourcesToProduce& product);

private:
    std::vector<Ref<GameObject>> spawnedCostCards;
};
