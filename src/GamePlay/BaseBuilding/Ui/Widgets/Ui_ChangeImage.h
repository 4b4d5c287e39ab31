#pragma once

#include "Engine/Prelude.h"

class Image;
class Sprite;

// Lets whoever makes a copy of a template set its picture without knowing the template's layout.
class Ui_ChangeImage : public Component {
public:
    Ref<Image> image;

    void ChangeImage(const Ref<Sprite>& sprite);
};
