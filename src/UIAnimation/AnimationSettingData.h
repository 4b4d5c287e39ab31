/*
 * Describes as data what each interaction animates. A setting names the interaction and holds
 * rows, and each row pairs a list of targets with a list of animation assets. The Boost macros
 * make the enumerators and fields visible to code that walks them by name.
 */
#pragma once

#include "Engine/Prelude.h"

class Animator;
class CanvasGroup;
class Image;
class ParticleSystem;

namespace UIAnimation {

class UIACanvas;
class UIAImage;
class UIAPatricles;
class UIARectTransform;
class UIAVantorAnimation;

BOOST_DEFINE_ENUM_CLASS(InteractiveData, Hover, Click, PressDown, Open, Close, Script, Start)

struct ObjectList {
    // The fields of both lists stand in the same order, so image corresponds to uIAImage and
    // animator to uIAVantorAnimation.
    Ref<GameObject> rectTransform;
    Ref<Image> image;
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> animator;
    Ref<ParticleSystem> particleSystem;
};
// The first parentheses list base classes, the second the members; a new field must be added there
// too, or reflection does not see it.
BOOST_DESCRIBE_STRUCT(ObjectList, (), (rectTransform, image, canvasGroup, animator, particleSystem))

struct AnimationList {
    Ref<UIARectTransform> uIARectTransform;
    Ref<UIAImage> uIAImage;
    Ref<UIACanvas> uIACanvas;
    Ref<UIAVantorAnimation> uIAVantorAnimation;
    Ref<UIAPatricles> uIAPatricles;
};
BOOST_DESCRIBE_STRUCT(AnimationList, (), (uIARectTransform, uIAImage, uIACanvas, uIAVantorAnimation, uIAPatricles))

// Each object is animated by the asset in the same row; a row that lacks either is skipped.
struct AnimationObjectData {
    ObjectList objectList;
    AnimationList animationList;
};
BOOST_DESCRIBE_STRUCT(AnimationObjectData, (), (objectList, animationList))

// All that one interaction plays.
struct AnimationSettingData {
    InteractiveData _interactiveData = InteractiveData::Hover;
    std::vector<AnimationObjectData> _animationObjectData;
};
BOOST_DESCRIBE_STRUCT(AnimationSettingData, (), (_interactiveData, _animationObjectData))

} // namespace UIAnimation
