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
    closed = false;
    PlayAnimation(InteractiveData::Open, "OnOpen called");
    onOpenEvent.Invoke();
}

void UIAPanel::Close() {
    closed = true;
    PlayAnimation(InteractiveData::Close, "OnClose called");
    if (const auto close = StrategyFor(InteractiveData::Close))
        closeEnds = Time::RealElapsed() + close->Length();
    OnCloseEvent.Invoke();
}

float UIAPanel::PlayExit() {
    if (!StrategyFor(InteractiveData::Close))
        return 0;
    if (!closed)
        Close();
    return static_cast<float>(closeEnds - Time::RealElapsed());
}

void UIAPanel::EndExit() {
    closed = false;
    closeEnds = 0;
    if (const auto close = StrategyFor(InteractiveData::Close))
        close->Halt();
}

std::span<const InteractiveData> UIAPanel::SupportedInteractions() const {
    using Interaction = InteractiveData;
    static constexpr std::array supported{Interaction::Start, Interaction::Open, Interaction::Close,
                                          Interaction::Script};
    return supported;
}

} // namespace UIAnimation
