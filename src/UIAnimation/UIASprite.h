#pragma once

#include "UIAnimation/UIACategories.h"

class Sprite;

namespace UIAnimation {

// Swaps an image's sprite for TargetSprite or, as a loop, runs through Sprites once in each duration. The image rests
// on the first of Sprites.
class UIASprite : public UIAImage {
public:
    enum class AnimationMode { SpriteSwap };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationMode, SpriteSwap)

    AnimationMode CurrentMode = AnimationMode::SpriteSwap;
    bool IsLoop = false;
    std::vector<Ref<Sprite>> Sprites;
    Ref<Sprite> TargetSprite;

    void Initialize(GameObject& parent) override;
    void Play() override;
    void Stop() override;
    // A single swap is done at once.
    float Length() const override { return IsLoop ? duration : 0; }

private:
    ::Tween Flipbook() const;
    ::Tween Swap(const Ref<Sprite>& sprite) const;
    void ShowFirstSprite();
};

} // namespace UIAnimation
