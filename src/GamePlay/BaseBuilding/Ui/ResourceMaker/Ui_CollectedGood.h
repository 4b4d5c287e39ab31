#pragma once

#include "Engine/Prelude.h"

class Image;
class Sprite;
class Text;

// The sign that goods went into the storeroom: their icon and how many, rising from where they were collected. Its
// animation does the rising; it goes by itself.
class Ui_CollectedGood : public Component {
public:
    Ref<Image> icon;
    Ref<Text> count;
    // Game seconds.
    float lifetime = 1.2f;

    void Show(const Ref<Sprite>& sprite, int amount);
};
