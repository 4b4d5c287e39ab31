/*
 * Fills a card with a picture and a text, and switches its look between enough and not enough. The
 * three Initialize forms all end in Show; the two that take a resource type also hand it to the
 * producer selector, if there is one.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_CostCards.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ProducerSelector.h"

DESCRIBE(Ui_CostCards, Component) {
    FIELDS(ui_ProducerSelector, imager_Resource, text_Number, animator);
}

void Ui_CostCards::Initialize(int number, const Ref<Sprite>& sprite) {
    Show(std::to_string(number), sprite);
}

void Ui_CostCards::Initialize(int number, const Ref<Sprite>& sprite, const Ref<EnumSo_ResourceType>& resourceType) {
    Initialize(std::to_string(number), sprite, resourceType);
}

void Ui_CostCards::Initialize(const std::string& text, const Ref<Sprite>& sprite,
                              const Ref<EnumSo_ResourceType>& resourceType) {
    Show(text, sprite);
    if (ui_ProducerSelector)
        ui_ProducerSelector->EnumSo_ResourceType = resourceType;
}

void Ui_CostCards::PlayEnoughState(bool hasEnough) {
    // A call on an inactive card is dropped and not remembered, so it must be repeated once the
    // card is shown.
    if (!animator || !animator->IsActiveAndEnabled())
        return;
    animator->SetBool(HasEnoughParam, hasEnough);
    animator->Play(hasEnough ? EnoughState : NotEnoughState);
}

void Ui_CostCards::Show(const std::string& text, const Ref<Sprite>& sprite) {
    imager_Resource->sprite = sprite;
    text_Number->SetText(text);
    // Comes last, so that the layout is measured with the new text.
    RebuildLayout(Owner());
}
