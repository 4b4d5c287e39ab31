#pragma once

#include "Engine/Prelude.h"

class EventSo_SmallCompleted;
class SoCommand_PlayersTask;
class TaskBunch_Small_So;

// What the player clears away from a base through the quest line. Its object shows until the small bunch that clears
// it is completed, in this run or an earlier one.
class Base_Debris : public Component {
public:
    Ref<TaskBunch_Small_So> clearedBy;
    Ref<SoCommand_PlayersTask> soCommand_PlayersTask;
    Ref<EventSo_SmallCompleted> eventSo_SmallCompleted;

protected:
    void OnEnabled() override;
    // The quest line boots on the village's first frame, so the saved progression is known only after it.
    void OnAfterFrame() override;

private:
    void OnSmallCompleted(const Ref<TaskBunch_Small_So>& small);

    bool looked = false;
};
