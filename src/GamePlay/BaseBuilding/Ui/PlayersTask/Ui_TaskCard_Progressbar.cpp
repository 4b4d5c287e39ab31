/*
 * Shows a task's progress as boxes or as a slider until the task is finished. Show runs at Init
 * and again every frame, so it compares the task with builtForTotalSteps and shownSteps and
 * touches the widgets only on a change. ChooseMode has to come before ShowSteps, which relies on
 * the mode and the boxes it leaves behind.
 */
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Progressbar.h"

#include "DataAssets/Shared/SoCommand/PlayersTask/TaskKinds.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_TaskCard_Progressbar, Component) {
    FIELDS(progressBarRoot, segmentsPanel, segmentsRoot, segmentPrefab, sliderPanel, slider, text_Progress);
}

void Ui_TaskCard_Progressbar::Show() {
    // Hiding is final for this card: once the task was seen finished, its progress is not looked
    // at again.
    if (hasHiddenOnDone)
        return;
    hasHiddenOnDone = IsTaskFinished();
    progressBarRoot->SetActive(HasStepsToShow() && !hasHiddenOnDone);
    if (!progressBarRoot->IsActive())
        return;
    const TaskProgressModule& progress = baseTask->ProgressModule;
    if (progress.TotalSteps != builtForTotalSteps)
        ChooseMode(progress.TotalSteps);
    if (const int steps = std::clamp(progress.CompletedSteps, 0, progress.TotalSteps); steps != shownSteps)
        ShowSteps(steps, progress.TotalSteps);
}

// A single upgrade has no steps worth showing.
bool Ui_TaskCard_Progressbar::HasStepsToShow() const {
    const TaskProgressModule& progress = baseTask->ProgressModule;
    // An upgrade needs at least 2 steps and other tasks at least 1, which also keeps the division
    // in ShowSteps away from zero.
    return progress.HasProgress && progress.TotalSteps > (baseTask.As<UpgradeBaseTask>() ? 1 : 0);
}

void Ui_TaskCard_Progressbar::ChooseMode(int totalSteps) {
    // A total of 8 still gives boxes, while 9 gives the slider.
    usingSegmentsMode = totalSteps <= MaxSegmentCount;
    segmentsPanel->SetActive(usingSegmentsMode);
    sliderPanel->SetActive(!usingSegmentsMode);
    slider->SetInteractable(false);
    DestroySegments();
    if (usingSegmentsMode && segmentsRoot && segmentPrefab)
        BuildSegments(totalSteps);
    builtForTotalSteps = totalSteps;
    // No clamped count equals -1, so Show draws the steps after a mode change even if their number
    // stayed the same.
    shownSteps = -1;
}

void Ui_TaskCard_Progressbar::BuildSegments(int totalSteps) {
    if (!std::exchange(clearedPrefabSamples, true))
        segmentsRoot->DestroyChildren();
    for (int step = 0; step < totalSteps; ++step)
        spawnedSegments.push_back(Instantiate(segmentPrefab, segmentsRoot));
}

void Ui_TaskCard_Progressbar::DestroySegments() {
    for (const Ref<GameObject>& box : std::exchange(spawnedSegments, {}))
        ::Destroy(box);
}

void Ui_TaskCard_Progressbar::ShowSteps(int completedSteps, int totalSteps) {
    shownSteps = completedSteps;
    text_Progress->SetText(fmt::format("{} / {}", completedSteps, totalSteps));
    if (!usingSegmentsMode) {
        // With 3 of 12 steps the share is 0.25, which sets a slider ranging from 0 to 100 to 25.
        const float share = static_cast<float>(completedSteps) / static_cast<float>(totalSteps);
        return slider->SetValue(std::lerp(slider->minValue, slider->maxValue, share));
    }
    for (int index = 0; index < std::ssize(spawnedSegments); ++index) {
        const GameObject& box = *spawnedSegments[index];
        const Ref<GameObject> fill = box.Child(SegmentFillChildName);
        (fill ? fill : box.Child(0))->SetActive(index < completedSteps);
    }
}
