#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;
class EventSo_NewExtraWordFound;
class Image;
class PlayerResources_SO;
class SharedTargetWord_So;
class Sprite;
class Text;

// The bonus bar: a box for each extra word, filled in order as they are found.
class Ui_ExtraWordShower : public Component {
public:
    Ref<SharedTargetWord_So> sharedTargetWord_So;
    Ref<GameObject> root;
    // Its first child has the image, and an animator with the state "Filled".
    Ref<GameObject> extraPrefab;
    Ref<GameObject> RectTransformBackground;
    Ref<EventSo_NewExtraWordFound> eventSo_NewExtraWordFound;
    // What the background's height grows by for each box.
    int heightSizDouplication = 0;
    // Of a filled box.
    Ref<Sprite> sprite;

    std::size_t BoxCount() const { return Image_ExtraWordBoxes.size(); }

protected:
    void OnEnabled() override;
    void OnFirstFrame() override { instantiateExtraWords(); }

private:
    void instantiateExtraWords();
    void setNumberOfExtraWordBoxes();

    std::vector<Ref<Image>> Image_ExtraWordBoxes;
    std::size_t index = 0;
};

// Shows the level's coin bonus, and pays it at once for the find that fills the bar of its object.
class Ui_ExtraWordGiveReward : public Component {
public:
    Ref<SharedTargetWord_So> sharedTargetWord_So;
    Ref<EventSo_NewExtraWordFound> eventSo_NewExtraWordFound;
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<Text> text_reward;
    Ref<EnumSo_ResourceType> enumSo_ResourceType;
    Callbacks onPaid;

protected:
    void OnEnabled() override;
    void OnFirstFrame() override { showReward(); }

private:
    int Bonus() const;
    void showReward();
    void giveReward();

    // Its own count, since the bar may hear of a find before or after it does.
    std::size_t finds = 0;
};
