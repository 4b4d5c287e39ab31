/*
 * Shows one good in a box and keeps its number current: Initialize fills in the good, and each
 * ValueChanged from the store then rewrites the amount alone. A request to sell is handed to the
 * sell panel together with the box's position.
 */
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_InventoryBox.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_Inventory_SellResource.h"

DESCRIBE(Ui_InventoryBox, Component) {
    FIELDS(playerResources_SO, text_amount, text_name, image_sprite);
    OPERATIONS(OpenSellPanel);
}

void Ui_InventoryBox::Initialize(const Ref<Sprite>& sprite, int amount, const Ref<EnumSo_ResourceType>& kind) {
    enumSo_ResourceType = kind;
    image_sprite->sprite = sprite;
    text_amount->SetText(std::to_string(amount));
    text_name->SetText(playerResources_SO->GetDisplayName(kind));
}

void Ui_InventoryBox::OnEnabled() {
    Listen(playerResources_SO->ValueChanged, &Ui_InventoryBox::updateAmount);
}

// Looks the amount up by the stored kind, so the name and picture stay as Initialize set them.
void Ui_InventoryBox::updateAmount() {
    text_amount->SetText(std::to_string(playerResources_SO->NewGetAmount(enumSo_ResourceType)));
}

void Ui_InventoryBox::OpenSellPanel() {
    Scene::Find<Ui_Inventory_SellResource>()->OpenSellPanel(enumSo_ResourceType, Owner().WorldPosition());
}
