#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Animator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Ui_TaskCard_Animator, Component) {
    FIELDS(animator);
}

namespace {

constexpr std::string_view CollectState = "Collect";
// Seconds after which a state machine that never gets there stops holding up the claim.
constexpr float CollectStateTimeout = 2;

} // namespace

void Ui_TaskCard_Animator::Show() {
    if (!std::exchange(baseTask->HasPlayedSpawnAnimation, true))
        animator->SetTrigger(Trigger_Spawn);
    if (baseTask->State == TaskState::Completed)
        PlayDone();
    // Or a card that is made late in the frame would show once at its full size.
    animator->Advance(0);
}

void Ui_TaskCard_Animator::PlayDone() {
    if (!std::exchange(hasPlayedDoneAnimation, true))
        animator->SetTrigger(Trigger_Done);
}

Routine Ui_TaskCard_Animator::PlayCollectThen(std::function<void()> onFinished) {
    if (std::exchange(isCollecting, true))
        co_return;
    animator->SetTrigger(Trigger_Collect);
    co_await NextFrame();
    for (float waited = 0; waited < CollectStateTimeout && animator->CurrentState() != CollectState;
         waited += Time::Delta())
        co_await NextFrame();
    if (animator->CurrentState() == CollectState && animator->NormalizedTime() < 1)
        co_await Seconds(animator->Length() * (1 - animator->NormalizedTime()));
    onFinished();
}
