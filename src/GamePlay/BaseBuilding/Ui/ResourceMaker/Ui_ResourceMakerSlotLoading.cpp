#include "@Ui_ResourceMakerSlotLoading"

#include "@Slider"
#include "@SlotConfig"
#include "@Text"
#include "@TimerText"
#include "Engine/Assets/Describe.h"

DESCRIBE(Ui_ResourceMakerSlotLoading, Component) {
    FIELDS(slider_fillAmount, text_Timer);
}

void Ui_ResourceMakerSlotLoading::UpdateLoading(const ProducingResources& unit) {
    ShowProgress(unit.CurrentTime(), unit.FinalTime(), unit.RemainingTime());
}

void Ui_ResourceMakerSlotLoading::ShowProgress(float elapsed, float total, float remaining) {
    slider_fillAmount->SetValue(elapsed / std::max(total, 0.0001f));
    if (text_Timer)
        text_Timer->SetText(FormatTimer(remaining));
}

void Ui_ResourceMakerSlotLoading::ShowLoadingFull() {
    slider_fillAmount->SetValue(1);
    if (text_Timer)
        text_Timer->SetText("");
}
