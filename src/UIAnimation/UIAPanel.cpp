/*
 * Runs a panel's opening and closing, and the timed way off that Hide takes. Close notes its span
 * in real time; Hide waits out the longest span left among the panels it closed and then switches
 * the object off. Show before that calls the timer off and reopens those panels. OnDisabled clears
 * this state however the object goes off, so the next opening starts afresh.
 */
#include "UIAnimation/UIAPanel.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/CanvasGroup.h"

DESCRIBE(UIAnimation::UIAPanel, UIAnimation::UIAComponentBase) {
    FIELDS(InteractiveDelay, onOpenEvent, OnCloseEvent);
    OPERATIONS(Open, Close, Hide, Show);
}

namespace UIAnimation {

void UIAPanel::Open() {
    if (hiding)
        return Show();
    if (!opens.Accept(InteractiveDelay))
        return;
    // Lets the next Hide play Close again; while closed is set, CloseForHiding does not.
    closed = false;
    PlayAnimation(InteractiveData::Open, "OnOpen called");
    onOpenEvent.Invoke();
}

void UIAPanel::Close() {
    closed = true;
    PlayAnimation(InteractiveData::Close, "OnClose called");
    const auto close = StrategyFor(InteractiveData::Close);
    closeBegan = Time::RealElapsed();
    closeEnds = closeBegan + (close ? close->Length() : 0);
    OnCloseEvent.Invoke();
}

void UIAPanel::Hide() {
    if (hiding)
        return;
    float longest = 0;
    if (Owner().IsActiveInHierarchy()) {
        closedPanels.clear();
        for (const Ref<UIAPanel>& panel : Owner().GetComponentsInChildren<UIAPanel>()) {
            // One that hides by itself goes by itself.
            if (!panel->IsActiveAndEnabled() || !panel->StrategyFor(InteractiveData::Close) ||
                (panel->hiding && panel != this))
                continue;
            longest = std::max(longest, panel->CloseForHiding());
            closedPanels.push_back(panel);
        }
    }
    if (longest <= 0)
        return Owner().SetActive(false);
    hiding = true;
    LetTouchesThrough(true);
    // Hide, Show and Hide again leave two timers: the first holds turn 1, finds hidings at 2 and
    // does nothing. Real time matches the clock that closeEnds is kept in.
    Tween::After(&Owner(), longest, [panel = Ref<UIAPanel>(this), turn = ++hidings] {
        if (panel && panel->hiding && panel->hidings == turn)
            panel->Owner().SetActive(false);
    }).InRealTime();
}

void UIAPanel::Show() {
    if (!hiding)
        return Owner().SetActive(true);
    hiding = false;
    LetTouchesThrough(false);
    // The list is emptied before the loop, because Reopen runs callbacks that may call Hide and
    // fill it again. A child that has begun its own hiding gets Show instead, so that the panels
    // it closed come back as well.
    for (const Ref<UIAPanel>& panel : std::exchange(closedPanels, {}))
        if (panel && panel != this && panel->hiding)
            panel->Show();
        else if (panel)
            panel->Reopen();
}

float UIAPanel::CloseForHiding() {
    if (!closed)
        Close();
    // A Close that began at 10 and lasts 2 has 1.5 left at 10.5. One that has ended gives zero or
    // less, which Hide's maximum ignores.
    return static_cast<float>(closeEnds - Time::RealElapsed());
}

void UIAPanel::Reopen() {
    const auto close = StrategyFor(InteractiveData::Close);
    const auto open = StrategyFor(InteractiveData::Open);
    const double length = closeEnds - closeBegan;
    // For that Close, reached is 0.5 / 2 = 0.25 at 10.5, so Open is played from 0.75. An empty
    // span counts as fully closed, and Open plays from 0.
    const float reached = length > 0 ? Clamp01(static_cast<float>((Time::RealElapsed() - closeBegan) / length)) : 1;
    closed = false;
    if (!open) {
        if (close)
            close->Stop();
        return;
    }
    if (close)
        close->Halt();
    open->PlayFrom(1 - reached);
    onOpenEvent.Invoke();
}

void UIAPanel::OnDisabled() {
    // Clearing hiding also disarms a timer that is still waiting.
    hiding = false;
    closed = false;
    closedPanels.clear();
    LetTouchesThrough(false);
    // What plays on an object that is off would fight what its next opening plays.
    for (const auto interaction : {InteractiveData::Open, InteractiveData::Close})
        if (const auto strategy = StrategyFor(interaction))
            strategy->Halt();
}

void UIAPanel::LetTouchesThrough(bool through) {
    // A set touchGate means touches already pass. Returning early keeps a second call from saving
    // the false written below as blockedBefore.
    if (through == (touchGate != nullptr))
        return;
    if (!through) {
        std::exchange(touchGate, nullptr)->blocksRaycasts = blockedBefore;
        return;
    }
    touchGate = GetComponent<CanvasGroup>();
    if (!touchGate)
        touchGate = Owner().AddComponent<CanvasGroup>();
    blockedBefore = touchGate->blocksRaycasts;
    touchGate->blocksRaycasts = false;
}

std::span<const InteractiveData> UIAPanel::SupportedInteractions() const {
    using Interaction = InteractiveData;
    static constexpr std::array supported{Interaction::Start, Interaction::Open, Interaction::Close,
                                          Interaction::Script};
    return supported;
}

void Hide(GameObject& object) {
    if (auto* panel = object.Peek<UIAPanel>())
        panel->Hide();
    else
        object.SetActive(false);
}

void Show(GameObject& object) {
    if (auto* panel = object.Peek<UIAPanel>())
        panel->Show();
    else
        object.SetActive(true);
}

bool IsOpen(const GameObject& object) {
    const auto* panel = object.Peek<UIAPanel>();
    // A panel's object stays active while it hides, so IsActive alone would call it open.
    return object.IsActive() && !(panel && panel->IsHiding());
}

} // namespace UIAnimation
