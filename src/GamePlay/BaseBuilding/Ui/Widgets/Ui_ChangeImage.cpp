/*
 * Gives the referenced image a new sprite in place of its old one.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ChangeImage.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"

DESCRIBE(Ui_ChangeImage, Component) {
    FIELDS(image);
    OPERATIONS(ChangeImage);
}

void Ui_ChangeImage::ChangeImage(const Ref<Sprite>& sprite) {
    image->sprite = sprite;
}
