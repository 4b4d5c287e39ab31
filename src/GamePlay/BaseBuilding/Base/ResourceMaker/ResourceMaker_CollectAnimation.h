#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Prelude.h"

class Base_ResourceMaker;
class Image;
class Sprite;
class SpriteRenderer;
class Text;

// The older generator's icon: a pop-up to tap, and the collected amount floating away.
class ResourceMaker_CollectAnimation : public Component {
public:
    // White while the generator fills, red once it is full.
    Ref<GameObject> gmWhitePopUp, gmRedPopUp;
    Ref<Image> Image_WhitePopUpResource, Image_RedPopUpResource;
    // The group that floats, and what fades in it.
    Ref<GameObject> gmAnimationCollection;
    Ref<SpriteRenderer> SpriteRenderer_resource;
    std::vector<Ref<SpriteRenderer>> SpriteRenderers_Animation;
    Ref<Text> text_ResourceNumber;
    float animationDuration = 1;
    float animationMoveSpeed = 2;

    Ref<Base_ResourceMaker> base_ResourceMaker;

    void SetResourceSprite(const Ref<Sprite>& sprite);
    void SetText(int number);
    void DeactiveText();
    void PlayCollectAnimation();
    void Button_CollectResources();

protected:
    void OnCreated() override;

private:
    void FinishAnimation();

    Color defualtTextColor;
    Color defualtSpriteColor;
    std::vector<Tween> tweens;
};
