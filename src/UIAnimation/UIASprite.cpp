/*
 * Changes the image's sprite through tweens, even for a single swap, so that Run and KillTweens
 * handle both modes alike.
 */
#include "UIAnimation/UIASprite.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"

DESCRIBE(UIAnimation::UIASprite, UIAnimation::UIAImage) {
    FIELDS(CurrentMode, IsLoop, Sprites, TargetSprite);
}

namespace UIAnimation {

void UIASprite::Initialize(GameObject& parent) {
    UIAImage::Initialize(parent);
    ShowFirstSprite();
}

void UIASprite::Play() {
    UIAImage::Play();
    if (!image)
        return;
    // A loop still running from an earlier Play would go on swapping sprites against the new one.
    KillTweens();
    if (IsLoop && !Sprites.empty())
        Run(Flipbook());
    else if (!IsLoop && TargetSprite)
        Run(Swap(TargetSprite));
}

Tween UIASprite::Flipbook() const {
    const ::Tween sequence = Tween::Sequence(image).Looped(Tween::forever);
    // Four sprites in 2 seconds show for 0.5 each.
    for (const Ref<Sprite>& sprite : Sprites)
        sequence.Then(Swap(sprite)).ThenWait(duration / static_cast<float>(Sprites.size()));
    return sequence;
}

Tween UIASprite::Swap(const Ref<Sprite>& sprite) const {
    return Tween::After(image, 0, [image = image, sprite] { image->sprite = sprite; });
}

void UIASprite::Stop() {
    UIAImage::Stop();
    // Must come before the first sprite is shown, or a loop could replace it.
    KillTweens();
    ShowFirstSprite();
}

void UIASprite::ShowFirstSprite() {
    if (image && !Sprites.empty())
        image->sprite = Sprites.front();
}

} // namespace UIAnimation
