#pragma once

#include "UIAnimation/UIACategories.h"

class CanvasGroup;

namespace UIAnimation {

// Fades a canvas group from StartValue to EndValue, once or endlessly to and fro. Stop makes it fully opaque.
class UIACanvasGroup : public UIACanvas {
public:
    enum class AnimationMode { FadeIn, FadeOut, Blink, Pulse };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationMode, FadeIn, FadeOut, Blink, Pulse)

    AnimationMode CurrentMode = AnimationMode::FadeIn;
    // Shows StartValue as soon as it is bound.
    bool InitializeStartVelue = false;

    void Initialize(GameObject& parent) override;
    void Play() override;
    void Stop() override;

private:
    ::Tween Motion() const;

    Ref<CanvasGroup> _canvasGroup;
};

} // namespace UIAnimation
