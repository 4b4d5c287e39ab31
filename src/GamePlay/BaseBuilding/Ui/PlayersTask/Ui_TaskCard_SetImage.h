#pragma once

#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Widget.h"

class Image;

// The task's picture, if it has one.
class Ui_TaskCard_SetImage : public Ui_TaskCard_Widget {
public:
    Ref<Image> image;
    Ref<GameObject> panel;

protected:
    void Show() override;
};
