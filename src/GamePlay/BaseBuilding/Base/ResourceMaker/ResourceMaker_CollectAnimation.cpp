/*
 * Shows the generator's goods in its pop-ups and plays the float-and-fade when they are collected.
 * Each run undoes what the last one left behind, restoring the position and the colours remembered
 * at creation, so it can be started again at any moment. The tap on the button only passes on to
 * the generator.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker_CollectAnimation.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker.h"

DESCRIBE(ResourceMaker_CollectAnimation, Component) {
    FIELDS(gmWhitePopUp, gmRedPopUp, Image_WhitePopUpResource, Image_RedPopUpResource, gmAnimationCollection,
           SpriteRenderer_resource, SpriteRenderers_Animation, text_ResourceNumber, animationDuration,
           animationMoveSpeed);
    OPERATIONS(Button_CollectResources, DeactiveText);
}

void ResourceMaker_CollectAnimation::OnCreated() {
    defualtTextColor = text_ResourceNumber->color;
    // Remembered before any fade lowers the alpha. The list needs at least one renderer, and the
    // first one's colour is later given to all of them.
    defualtSpriteColor = SpriteRenderers_Animation.at(0)->color;
    gmAnimationCollection->SetActive(false);
}

void ResourceMaker_CollectAnimation::SetResourceSprite(const Ref<Sprite>& sprite) {
    SpriteRenderer_resource->sprite = sprite;
    Image_WhitePopUpResource->sprite = sprite;
    Image_RedPopUpResource->sprite = sprite;
}

void ResourceMaker_CollectAnimation::SetText(int number) {
    text_ResourceNumber->Owner().SetActive(true);
    text_ResourceNumber->SetText(std::to_string(number));
}

void ResourceMaker_CollectAnimation::DeactiveText() {
    text_ResourceNumber->Owner().SetActive(false);
}

void ResourceMaker_CollectAnimation::PlayCollectAnimation() {
    // A run still under way is stopped first, so its tweens do not pull against the new ones on
    // the same objects.
    for (Tween& tween : std::exchange(tweens, {}))
        tween.Kill();
    gmWhitePopUp->SetActive(false);
    gmRedPopUp->SetActive(false);
    gmAnimationCollection->SetActive(true);
    gmAnimationCollection->transform.position = {};
    // animationMoveSpeed sets the distance, not a rate: the default 2 gives a rise of 2 * 1.5 = 3
    // units, spread over animationDuration whatever that is.
    tweens.push_back(
        Tween::Move(gmAnimationCollection, {0, animationMoveSpeed * 1.5f}, animationDuration).Eased(Ease::InOutQuad));

    for (const Ref<SpriteRenderer>& renderer : SpriteRenderers_Animation) {
        renderer->color = defualtSpriteColor;
        tweens.push_back(Tween::Fade(renderer, 0, animationDuration));
    }
    text_ResourceNumber->color = defualtTextColor;
    // All the tweens last equally long, so the end of this one alone can close the run.
    tweens.push_back(
        Tween::Fade(text_ResourceNumber, 0, animationDuration).Eased(Ease::InOutQuad).OnComplete(this, [this] {
            FinishAnimation();
        }));
}

void ResourceMaker_CollectAnimation::FinishAnimation() {
    gmAnimationCollection->transform.position = {};
    Log::Info("Animation Finished!");
    gmAnimationCollection->SetActive(false);
}

void ResourceMaker_CollectAnimation::Button_CollectResources() {
    base_ResourceMaker->CollectResource();
    Log::Info("Button_CollectResources");
}
