#pragma once

#include "Engine/Prelude.h"

class Animator;
class EnumSo_ResourceType;
class Image;
class Sprite;
class Text;
class Ui_ProducerSelector;

// An amount of one resource, with a look for having enough of it and one for falling short.
class Ui_CostCards : public Component {
public:
    static constexpr std::string_view HasEnoughParam = "HasEnough";
    static constexpr std::string_view EnoughState = "Enough";
    static constexpr std::string_view NotEnoughState = "NotEnough";

    // Optional: takes the player to whoever makes the resource.
    Ref<Ui_ProducerSelector> ui_ProducerSelector;
    Ref<Image> imager_Resource;
    Ref<Text> text_Number;
    // Optional.
    Ref<Animator> animator;

    // Leaves the producer selector as it is.
    void Initialize(int number, const Ref<Sprite>& sprite);
    void Initialize(int number, const Ref<Sprite>& sprite, const Ref<EnumSo_ResourceType>& resourceType);
    void Initialize(const std::string& text, const Ref<Sprite>& sprite, const Ref<EnumSo_ResourceType>& resourceType);

    // Takes effect at once, and only while the card is shown.
    void PlayEnoughState(bool hasEnough);
    void setTextColor(bool hasEnough) { PlayEnoughState(hasEnough); }

private:
    void Show(const std::string& text, const Ref<Sprite>& sprite);
};
