#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Progressbar.h"

#include "DataAssets/Shared/SoCommand/PlayersTask/TaskKinds.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_TaskCard_Progressbar, Component) {
    FIELDS(progressBarRoot, segmentsPanel, segmentsRoot, segmentPrefab, sliderPanel, slider, text_Progress);
}

void Ui_TaskCard_Progressbar::Show() {
    const bool isShown = HasStepsToShow() && !IsTaskFinished();
    progressBarRoot->SetActive(isShown);
    if (!isShown)
        return;
    const TaskProgressModule& progress = baseTask->ProgressModule;
    if (progress.TotalSteps != builtForTotalSteps)
        BuildFor(progress.TotalSteps);
    if (const int steps = std::clamp(progress.CompletedSteps, 0, progress.TotalSteps); steps != shownSteps)
        ShowSteps(steps);
}

// A single upgrade has no steps worth showing.
bool Ui_TaskCard_Progressbar::HasStepsToShow() const {
    const TaskProgressModule& progress = baseTask->ProgressModule;
    return progress.HasProgress && progress.TotalSteps > (baseTask.As<UpgradeBaseTask>() ? 1 : 0);
}

void Ui_TaskCard_Progressbar::BuildFor(int totalSteps) {
    const bool usesSegments = totalSteps <= MaxSegmentCount;
    segmentsPanel->SetActive(usesSegments);
    sliderPanel->SetActive(!usesSegments);
    slider->SetInteractable(false);
    builtForTotalSteps = totalSteps;
    shownSteps = -1;

    segmentFills.clear();
    if (!segmentsRoot || !segmentPrefab)
        return;
    segmentsRoot->DestroyChildren();
    while (usesSegments && std::ssize(segmentFills) < totalSteps) {
        const Ref<GameObject> box = Instantiate(segmentPrefab, segmentsRoot);
        const Ref<GameObject> fill = box->Child(SegmentFillChildName);
        segmentFills.push_back(fill ? fill : box->Child(0));
    }
}

void Ui_TaskCard_Progressbar::ShowSteps(int completedSteps) {
    shownSteps = completedSteps;
    text_Progress->SetText(fmt::format("{} / {}", completedSteps, builtForTotalSteps));
    for (int index = 0; index < std::ssize(segmentFills); ++index)
        segmentFills[index]->SetActive(index < completedSteps);
    const float share = static_cast<float>(completedSteps) / static_cast<float>(builtForTotalSteps);
    slider->SetValue(std::lerp(slider->minValue, slider->maxValue, share));
}
