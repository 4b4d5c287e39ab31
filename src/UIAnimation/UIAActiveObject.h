#pragma once

#include "UIAnimation/UIACategories.h"

namespace UIAnimation {

// Shows or hides its object after a delay in real time. Stop does not call that off.
class UIAActiveObject : public UIARectTransform {
public:
    enum class ActiveStatus { Show, Hide };
    BOOST_DESCRIBE_NESTED_ENUM(ActiveStatus, Show, Hide)

    ActiveStatus Status = ActiveStatus::Show;
    float Delay = 0;

    void Play() override;
    float Length() const override { return Delay; }
};

} // namespace UIAnimation
