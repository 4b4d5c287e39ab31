#pragma once

#include "Engine/Prelude.h"

class AllPlayersTasks;
class EventSo_TaskStateChanged;

// Puts a dot on each tab that holds a task to claim.
class Ui_PlayerTaskTabs_dotIndicator : public Component {
public:
    Ref<GameObject> mainIndicator;
    Ref<GameObject> buildingIndicator;
    Ref<GameObject> dailyAndSideIndicator;
    Ref<AllPlayersTasks> allPlayersTasks;
    Ref<EventSo_TaskStateChanged> soEvent_TaskStateChanged;

protected:
    void OnEnabled() override;

private:
    void Refresh();
};
