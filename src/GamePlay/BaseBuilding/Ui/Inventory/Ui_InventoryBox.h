/*
 * Declares a box that is given its good through Initialize and can then ask for the sell panel by
 * itself.
 */
#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;
class Image;
class PlayerResources_SO;
class Sprite;
class Text;

// One kind of good on the inventory page.
class Ui_InventoryBox : public Component {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<Text> text_amount;
    Ref<Text> text_name;
    Ref<Image> image_sprite;

    void Initialize(const Ref<Sprite>& sprite, int amount, const Ref<EnumSo_ResourceType>& kind);
    void OpenSellPanel();

protected:
    void OnEnabled() override;

private:
    void updateAmount();

    // Set by Initialize; the amount updates and the sell request both depend on it.
    Ref<EnumSo_ResourceType> enumSo_ResourceType;
};
