#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;
class PlayerResources_SO;
class Slider;
class Text;
class Ui_Resource_SaveLoadMotivationProgress;

// The bar that shows coins, gems and motivation, and counts down to the next point of motivation.
class Ui_Resource : public Component {
public:
    Ref<PlayerResources_SO> playerResources;
    Ref<EnumSo_ResourceType> resourceType_Coin, resourceType_Gem, resourceType_Motivation;
    Ref<Text> Coin_text, Gem_text;

    Ref<Slider> slider;
    // Shown over the full bar while motivation is above its limit, as a word-game reward may leave it.
    Ref<GameObject> go_Overfull;
    Ref<Ui_Resource_SaveLoadMotivationProgress> motivationTimerSystem;
    // Shown while motivation is below its limit.
    Ref<GameObject> go_TimerParent;
    Ref<Text> text_MotivationTimer, text_Motivation;

protected:
    void OnEnabled() override;
    void OnAfterFrame() override;

private:
    void OnUpdateResourceToUi();
    void SetTextTimer();
    int MotivationLimit() const;

    int shownLimit = 0;
    int shownSeconds = -1;
};
