#pragma once

#include "Engine/Prelude.h"

class Image;
class Sprite;
class Text;

// The header of a workshop's or a pen's sub-panel.
class Ui_ResourceMakerInfo_Simple : public Component {
public:
    Ref<Image> header;
    Ref<Image> character;
    Ref<Text> baseName;

    void SetInfo(const Ref<Sprite>& headerSprite, const Ref<Sprite>& characterSprite, const std::string& name);
};

// The header of the farm's.
class Ui_ResourceMakerInfo_Farm : public Component {
public:
    Ref<Image> character;

    void SetInfo(const Ref<Sprite>& characterSprite);
};
