#pragma once

#include <optional>

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Render/Sprite.h"

class Image;
class PlayerResources_SO;
class Text;

// Names the good that the player is short of on the not-enough alert, in its message and its picture. Without a good it
// keeps the one that it names while it shows, since a caller may open the alert again after the store has; otherwise it
// says what the template says.
class Ui_AlertNotEnoughResource : public Component {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<Text> message;
    Ref<Image> icon;
    // {0} stands for the good's name.
    std::string namedMessage;

    // Before the alert is shown.
    void Name(const Ref<EnumSo_ResourceType>& shortKind);
    void Validate() const override;

private:
    // What the template says, kept before the first name: the alert may not have been shown, nor so created, yet.
    std::optional<std::pair<std::string, Ref<Sprite>>> unnamed;
};
