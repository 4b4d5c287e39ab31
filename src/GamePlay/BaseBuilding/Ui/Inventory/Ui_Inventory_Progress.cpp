/*
 * Draws the storeroom's amount against its capacity, as a bar and as two numbers, on enabling and
 * after each change in the store.
 */
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_Inventory_Progress.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_Inventory_Progress, Component) {
    FIELDS(playerResources_SO, slider_progress, text_Amount, text_MaxAmount);
}

// 30 of 120 gives 0.25, and 150 of 120 is cut to 1. Without the casts, integer division would turn
// 30 / 120 into 0.
float StoreroomFill(int amount, int capacity) {
    if (capacity == 0)
        return amount > 0 ? 1 : 0;
    return Clamp01(static_cast<float>(amount) / static_cast<float>(capacity));
}

void Ui_Inventory_Progress::OnEnabled() {
    Listen(playerResources_SO->ValueChanged, &Ui_Inventory_Progress::UpdateProgressBar);
    // The listener reports later changes only, so the first values are drawn here.
    UpdateProgressBar();
}

void Ui_Inventory_Progress::UpdateProgressBar() {
    const int amount = playerResources_SO->GetStoreroomAmount();
    const int capacity = playerResources_SO->StoreroomMaxAmount;
    slider_progress->SetValue(StoreroomFill(amount, capacity));
    text_Amount->SetText(std::to_string(amount));
    text_MaxAmount->SetText(std::to_string(capacity));
}
