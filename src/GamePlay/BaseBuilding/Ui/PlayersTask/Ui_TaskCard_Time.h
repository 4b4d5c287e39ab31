#pragma once

#include <map>

#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Widget.h"

class SoCommand_PlayersTask;
class Text;

// The countdown of a timed task. When it runs out the task is removed without its reward, even a completed one.
class Ui_TaskCard_Time : public Ui_TaskCard_Widget {
public:
    Ref<SoCommand_PlayersTask> soCommand_PlayersTask;
    Ref<Text> Text_TimeRemining;
    Ref<GameObject> timeRoot;
    // What stands in the countdown for its letters d, h, m and s. A letter without an entry stays.
    std::map<std::string, std::string> unitNames;

protected:
    void Show() override;
    void OnFrame() override;

private:
    void ShowCountdown();
    std::string WithUnitNames(std::string_view countdown) const;

    std::chrono::seconds shownTime{-1};
    bool hasHandledExpire = false;
};
