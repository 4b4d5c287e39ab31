#pragma once

#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Widget.h"

class PlayerResources_SO;
class Ui_ChangeImage;
class Ui_CostCards;

// What the task pays: its items, then its resources.
class Ui_TaskCard_ShowRewards : public Ui_TaskCard_Widget {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<GameObject> rewardParent;
    Ref<Ui_ChangeImage> ItemRewardPrefab;
    Ref<Ui_CostCards> costCardPrefab;

protected:
    void Show() override;
};
