#include "UIAnimation/UIAPanel.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(UIAnimation::UIAPanel, UIAnimation::UIAComponentBase) {
    FIELDS(InteractiveDelay, onOpenEvent, OnCloseEvent);
    OPERATIONS(Open, Close);
}

namespace UIAnimation {

void UIAPanel::Open() {
    if (!opens.Accept(InteractiveDelay))
        return;
    PlayAnimation(InteractiveData::Open, "OnOpen called");
    onOpenEvent.Invoke();
}

void UIAPanel::Close() {
    PlayAnimation(InteractiveData::Close, "OnClose called");
    OnCloseEvent.Invoke();
}

std::span<const InteractiveData> UIAPanel::SupportedInteractions() const {
    using Interaction = InteractiveData;
    static constexpr std::array supported{Interaction::Start, Interaction::Open, Interaction::Close,
                                          Interaction::Script};
    return supported;
}

} // namespace UIAnimation
