/*
 * Drives a slider and an optional countdown, either from a running unit or from times that the
 * caller passes in.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlotLoading.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotConfig.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/TimerText.h"

DESCRIBE(Ui_ResourceMakerSlotLoading, Component) {
    FIELDS(slider_fillAmount, text_Timer);
}

void Ui_ResourceMakerSlotLoading::UpdateLoading(const ProducingResources& unit) {
    ShowProgress(unit.CurrentTime(), unit.FinalTime());
    SetTimer(unit.RemainingTime());
}

void Ui_ResourceMakerSlotLoading::ShowProgress(float elapsed, float total) {
    // The slider takes a fraction: 30 of 120 seconds gives 0.25. The lower bound avoids a division
    // by zero when the total is 0.
    slider_fillAmount->SetValue(elapsed / std::max(total, 0.0001f));
}

void Ui_ResourceMakerSlotLoading::SetTimer(float secondsLeft) {
    if (text_Timer)
        text_Timer->SetText(FormatProduceTime(secondsLeft));
}

void Ui_ResourceMakerSlotLoading::ShowLoadingFull() {
    slider_fillAmount->SetValue(1);
    if (text_Timer)
        text_Timer->SetText("");
}
