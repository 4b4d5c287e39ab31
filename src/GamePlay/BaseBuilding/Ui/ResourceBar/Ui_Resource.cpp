/*
 * Redraws the amounts when a resource changes and the motivation countdown after every frame. Both
 * paths take the limit from MotivationLimit, and the one last drawn is kept in shownLimit, so a
 * limit that changed since then triggers a redraw.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceBar/Ui_Resource.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Ui/ResourceBar/Ui_Resource_SaveLoadMotivationProgress.h"

DESCRIBE(Ui_Resource, Component) {
    FIELDS(playerResources, resourceType_Coin, resourceType_Gem, resourceType_Motivation, Coin_text, Gem_text, slider,
           go_Overfull, motivationTimerSystem, go_TimerParent, text_MotivationTimer, text_Motivation);
}

void Ui_Resource::OnEnabled() {
    OnUpdateResourceToUi();
    Listen(playerResources->ValueChanged, &Ui_Resource::OnUpdateResourceToUi);
}

void Ui_Resource::OnAfterFrame() {
    // The mosque sets the limit without a word when it loads or is upgraded.
    if (MotivationLimit() != shownLimit)
        OnUpdateResourceToUi();
    SetTextTimer();
}

void Ui_Resource::OnUpdateResourceToUi() {
    Coin_text->SetText(std::to_string(playerResources->NewGetAmount(resourceType_Coin)));
    Gem_text->SetText(std::to_string(playerResources->NewGetAmount(resourceType_Gem)));

    const int motivation = playerResources->NewGetAmount(resourceType_Motivation);
    shownLimit = MotivationLimit();
    // Clamped, so 120 of 100 fills the bar and no more; the excess shows only in go_Overfull and
    // the text.
    slider->SetValue(Clamp01(static_cast<float>(motivation) / static_cast<float>(shownLimit)));
    if (go_Overfull)
        go_Overfull->SetActive(motivation > shownLimit);
    text_Motivation->SetText(fmt::format("{} / {}", motivation, shownLimit));
}

void Ui_Resource::SetTextTimer() {
    // The timer hides at the limit, while go_Overfull needs one point more, so at 100 of 100
    // neither is shown.
    if (playerResources->NewGetAmount(resourceType_Motivation) >= MotivationLimit())
        return go_TimerParent->SetActive(false);
    if (!motivationTimerSystem)
        return;

    go_TimerParent->SetActive(true);
    // Rounded up, so 59.2 seconds read 1:00 and 0:00 appears only when no time is left.
    const int seconds = static_cast<int>(std::ceil(motivationTimerSystem->GetRemainingTime()));
    if (seconds != std::exchange(shownSeconds, seconds))
        text_MotivationTimer->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

int Ui_Resource::MotivationLimit() const {
    // At least 1, because the limit is the divisor for the slider.
    return std::max(1, playerResources->MaxMotivation);
}
