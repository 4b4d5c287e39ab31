#pragma once

#include "Engine/Prelude.h"

class AllPlayersTasks;
class Animator;
class EventSo_TaskCompleted;
class SoCommand_PlayersTask;
class Text;

// The badge that counts the tasks waiting to be claimed.
class Ui_TaskNotification : public Component {
public:
    Ref<AllPlayersTasks> allPlayersTasks;
    Ref<SoCommand_PlayersTask> soCommand_PlayersTask;
    Ref<EventSo_TaskCompleted> eventSo_TaskCompleted;
    // A child; hidden while there are none.
    Ref<GameObject> root;
    Ref<Text> textCount;
    Ref<Animator> animator;

protected:
    void OnEnabled() override;

private:
    void Refresh();
};
