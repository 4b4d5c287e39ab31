/*
 * Fills a recipe view from a product: its time, its name and owned amount where the view has room
 * for them, and a cost card for each ingredient. Names, sprites and amounts come from the player's
 * resources. The view does not follow later changes, so the owned amount is the one at the time of
 * the call.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerInformation.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourcesToProduce.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/TimerText.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ChangeImage.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ChangeText.h"

DESCRIBE(Ui_ResourceMakerInformation, Component) {
    FIELDS(playerResources_SO, text_ProduceTime, text_Name, text_OwnedAmount, Prefab_infoCard, cardParent, freeLabel);
}

void Ui_ResourceMakerInformation::ShowInfo(const ResourcesToProduce& product) {
    text_ProduceTime->ChangeText(FormatProduceTime(product.ProduceTime));
    if (text_Name)
        text_Name->ChangeText(playerResources_SO->GetDisplayName(product.EnumSo_ResourceType));
    if (text_OwnedAmount)
        text_OwnedAmount->ChangeText(std::to_string(playerResources_SO->NewGetAmount(product.EnumSo_ResourceType)));

    // The same view is used for one product after another, so the cards of the previous recipe
    // must go before new ones are added.
    for (const Ref<GameObject>& card : std::exchange(spawnedCostCards, {}))
        card->Destroy();
    for (const resourceAndPrice& ingredient : product.RequirementResourcesToProduce) {
        const Ref<GameObject> card = spawnedCostCards.emplace_back(Instantiate(Prefab_infoCard, cardParent));
        card->GetComponent<Ui_ChangeImage>()->ChangeImage(
            playerResources_SO->GetSprite(ingredient.enumSo_ResourceType));
        card->GetComponent<Ui_ChangeText>()->ChangeText(std::to_string(ingredient.Price));
    }
    freeLabel->SetActive(spawnedCostCards.empty());
}
