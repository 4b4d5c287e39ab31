#pragma once

#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Widget.h"

class Slider;
class Text;

// The steps of an unfinished task: a box for each when they are few, and otherwise a bar.
class Ui_TaskCard_Progressbar : public Ui_TaskCard_Widget {
public:
    static constexpr int MaxSegmentCount = 8;
    // A box without a child of this name fills its first one.
    static constexpr std::string_view SegmentFillChildName = "Image_Bar";

    Ref<GameObject> progressBarRoot;
    Ref<GameObject> segmentsPanel;
    // The children that it comes with are samples, which the boxes replace.
    Ref<GameObject> segmentsRoot;
    Ref<GameObject> segmentPrefab;
    Ref<GameObject> sliderPanel;
    Ref<Slider> slider;
    Ref<Text> text_Progress;

protected:
    void Show() override;
    void OnFrame() override { Show(); }

private:
    bool HasStepsToShow() const;
    void ChooseMode(int totalSteps);
    void BuildSegments(int totalSteps);
    void DestroySegments();
    void ShowSteps(int completedSteps, int totalSteps);

    std::vector<Ref<GameObject>> spawnedSegments;
    int builtForTotalSteps = -1;
    int shownSteps = -1;
    bool usingSegmentsMode = false;
    bool clearedPrefabSamples = false;
    bool hasHiddenOnDone = false;
};
