#pragma once

#include <functional>

#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Widget.h"

class Animator;

// The card's arrival, its look when done, and its farewell.
class Ui_TaskCard_Animator : public Ui_TaskCard_Widget {
public:
    static constexpr std::string_view Trigger_Spawn = "Spawn";
    static constexpr std::string_view Trigger_Done = "Done";
    static constexpr std::string_view Trigger_Collect = "Collect";

    Ref<Animator> animator;

    // From PlayCollectThen on, for the rest of the card's life.
    bool IsCollecting() const { return isCollecting; }

    // Both play at most once per card.
    void PlayDone();
    Routine PlayCollectThen(std::function<void()> onFinished);

protected:
    void Show() override;

private:
    bool hasPlayedDoneAnimation = false;
    bool isCollecting = false;
};
