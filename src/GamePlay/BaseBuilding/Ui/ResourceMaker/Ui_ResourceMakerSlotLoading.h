#pragma once

#include "Engine/Prelude.h"

class Slider;
class Text;
struct ProducingResources;

// A progress bar with the time that is left.
class Ui_ResourceMakerSlotLoading : public Component {
public:
    Ref<Slider> slider_fillAmount;
    // Optional.
    Ref<Text> text_Timer;

    void UpdateLoading(const ProducingResources& unit);
    // The bar alone; both in seconds.
    void ShowProgress(float elapsed, float total);
    // With no time.
    void ShowLoadingFull();
    void SetTimer(float secondsLeft);
};
