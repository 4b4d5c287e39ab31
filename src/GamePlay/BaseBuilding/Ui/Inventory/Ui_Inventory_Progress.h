#pragma once

#include "Engine/Prelude.h"

class PlayerResources_SO;
class Slider;
class Text;

// From 0 to 1. A storeroom without any capacity is full as soon as it holds anything.
float StoreroomFill(int amount, int capacity);

// The bar that shows how full the storeroom is.
class Ui_Inventory_Progress : public Component {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<Slider> slider_progress;
    Ref<Text> text_Amount;
    Ref<Text> text_MaxAmount;

protected:
    void OnEnabled() override;

private:
    void UpdateProgressBar();
};
