/*
 * Puts the task's sprite on the card and hides the panel when there is none.
 */
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_SetImage.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"

DESCRIBE(Ui_TaskCard_SetImage, Component) {
    FIELDS(image, panel);
}

void Ui_TaskCard_SetImage::Show() {
    image->sprite = baseTask->ImageModule.Image;
    panel->SetActive(static_cast<bool>(image->sprite));
}
