/*
 * Runs one farm plot, from planting through growth to harvest, on a config that it shares with its
 * farm. A drop or a loaded save puts a unit in the config, and a routine then draws the growth
 * each frame until that unit is gone. A click on an unselected farm only selects it; on a selected
 * one it harvests or offers the skip. The farm itself collects and skips, and the plot follows by
 * watching its config.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/SpriteRenderer.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/FarmSprites_So.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSkipButton.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceToMake_Drag.h"

DESCRIBE(SingleFarm_ResourceMaker, ProductDropTarget) {
    FIELDS(base_ResourceMaker_Farm, skipButton, products, image_product, soCommand_BaseSelected, soCommand_Player);
}

void SingleFarm_ResourceMaker::OnCreated() {
    HideSkipButton();
    Initialize();
    HideAllProducts();
}

void SingleFarm_ResourceMaker::Initialize() {
    // The farm holds a reference to this very config, so what the farm or the saver writes there
    // is what the plot shows. Plots are saved in the order they join.
    Config.Farm_ResourceMaker = this;
    base_ResourceMaker_Farm->FarmConfigs.emplace_back(&Config);
}

void SingleFarm_ResourceMaker::Interact() {
    // The exchange stores this frame and returns the one before: a second call in frame 120 gets
    // 120 back and does nothing.
    if (std::exchange(selectedInFrame, Time::FrameCount()) != Time::FrameCount())
        base_ResourceMaker_Farm->GetComponent<Base_Selectable>()->BaseSelected();
}

bool SingleFarm_ResourceMaker::TryStartProductionFromDrag(const Ui_ResourceToMake_Drag& dragItem,
                                                          bool showNotEnoughAlert) {
    if (!dragItem.ResourcesToProduce || !Config.IsFree() || !IsBaseSelected())
        return false;
    if (!TryStart(*base_ResourceMaker_Farm, Config, dragItem, showNotEnoughAlert))
        return false;
    ShowAllProducts();
    RestartGrowthDisplay();
    return true;
}

void SingleFarm_ResourceMaker::OnPointerClick(const PointerEvent&) {
    // The farm's skip buttons are all hidden first, so a click leaves at most one open, shown by
    // the last branch.
    HideSiblingSkipButtons();
    HideSkipButton();

    if (!IsBaseSelected()) {
        Interact();
    } else if (base_ResourceMaker_Farm->CollectProducedResource(Config)) {
        // The farm has cleared the plot.
    } else if (Config.CurrentProducingResource && soCommand_Player->Allowed_UseSkipButton) {
        skipButton->Owner().SetActive(true);
        skipButton->SetAction([this] { SkipProduction(); }, Config.CurrentProducingResource);
    }
}

void SingleFarm_ResourceMaker::SkipProduction() {
    base_ResourceMaker_Farm->SkipProduction(Config);
    HideSkipButton();
}

void SingleFarm_ResourceMaker::RefreshAfterLoad() {
    if (Config.IsFree())
        return HideAllProducts();
    ShowAllProducts();
    const GrowSprite* crop = GetGrowSpriteData();
    if (Config.CurrentProducedResource && crop)
        image_product->sprite = crop->Sprites.back();
    else if (Config.CurrentProducingResource)
        RestartGrowthDisplay();
}

float SingleFarm_ResourceMaker::GetProgress() const {
    const Ref<ProducingResources>& unit = Config.CurrentProducingResource;
    if (!unit)
        return 0;
    const double duration = unit->FinalTime();
    // The start is worked back from the finish: with 100 seconds in all and 25 left, 75 have
    // elapsed, giving 0.75. Bringing the finish forward raises the progress.
    const double elapsed = ToSeconds(Time::UtcNow() - unit->FinishTimeUtc.AddSeconds(-duration));
    return std::clamp(static_cast<float>(elapsed / duration), 0.0f, 1.0f);
}

bool SingleFarm_ResourceMaker::IsBaseSelected() const {
    return soCommand_BaseSelected->Base_ResourceMaker_Farm == base_ResourceMaker_Farm;
}

void SingleFarm_ResourceMaker::ShowAllProducts() {
    for (const Ref<GameObject>& product : products)
        product->SetActive(true);
}

void SingleFarm_ResourceMaker::HideAllProducts() {
    for (const Ref<GameObject>& product : products)
        product->SetActive(false);
}

void SingleFarm_ResourceMaker::HideSkipButton() {
    skipButton->Owner().SetActive(false);
}

void SingleFarm_ResourceMaker::HideSiblingSkipButtons() {
    for (const Ref<FarmConfig>& plot : base_ResourceMaker_Farm->FarmConfigs)
        if (plot != &Config)
            plot->Farm_ResourceMaker->HideSkipButton();
}

void SingleFarm_ResourceMaker::RestartGrowthDisplay() {
    // The old routine must end first, or two would draw on the same plot.
    growRoutine.Stop();
    growRoutine = GrowProducts();
}

Routine SingleFarm_ResourceMaker::GrowProducts() {
    currentSpriteIndex = -1;
    while (Config.CurrentProducingResource) {
        UpdateGrowthSprite(GetProgress());
        // Left standing in the village, it would take gems for a stray tap.
        if (!IsBaseSelected())
            HideSkipButton();
        co_await NextFrame();
    }
    // The unit can go before the last frame's progress reached 1, as after a skip, so the final
    // stage is drawn here.
    UpdateGrowthSprite(1);
    HideSkipButton();
}

void SingleFarm_ResourceMaker::UpdateGrowthSprite(float progress) {
    const GrowSprite* crop = GetGrowSpriteData();
    if (!crop)
        return;
    const auto stage = static_cast<int>(GrowthStage(progress, crop->Percents));
    // The picture is set only when the stage changes. GrowProducts resets the index, so a new
    // crop's first stage is drawn even if its number matches the old one.
    if (std::exchange(currentSpriteIndex, stage) != stage && !products.empty())
        image_product->sprite = crop->Sprites[stage];
}

const GrowSprite* SingleFarm_ResourceMaker::GetGrowSpriteData() const {
    return base_ResourceMaker_Farm->FarmSprites_So->Find(Config.enumSo_ResourceType);
}
