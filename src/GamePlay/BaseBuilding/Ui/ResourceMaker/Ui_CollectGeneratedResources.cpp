/*
 * Shows how far the selected generator has filled and lets the player collect from it. The panel
 * picks boxes or a bar when it is enabled, and the two progress widgets then read the generator's
 * amounts on each frame. All of them look the generator up through the shared selection instead of
 * keeping it.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_CollectGeneratedResources.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker.h"

DESCRIBE(Ui_CollectGeneratedResources, Component) {
    FIELDS(soCommand_BaseSelected, ButtonCollect, gmProgress_Bar, gmProgress_Ten, image_ResourceInProgress);
    OPERATIONS(Button_Collect);
}

DESCRIBE(Ui_CollectResource_Progress_Bar, Component) {
    FIELDS(soCommand_BaseSelected, progressBar);
}

DESCRIBE(Ui_CollectResource_Progress_Boxes, Component) {
    FIELDS(soCommand_BaseSelected, emptyBoxPrefab);
}

void Ui_CollectGeneratedResources::OnEnabled() {
    const auto generator = soCommand_BaseSelected->Base_ResourceMaker;
    if (!generator)
        return;
    image_ResourceInProgress->sprite = generator->resourceSprite;
    // Exactly 10 still uses boxes; 11 switches to the bar.
    const bool fitsInBoxes = generator->TargetAmount <= 10;
    gmProgress_Ten->SetActive(fitsInBoxes);
    gmProgress_Bar->SetActive(!fitsInBoxes);
}

void Ui_CollectGeneratedResources::OnFrame() {
    if (const auto generator = soCommand_BaseSelected->Base_ResourceMaker)
        ButtonCollect->SetInteractable(generator->CanCollect());
}

void Ui_CollectGeneratedResources::Button_Collect() {
    if (const auto generator = soCommand_BaseSelected->Base_ResourceMaker)
        generator->CollectResource();
}

void Ui_CollectResource_Progress_Bar::OnFrame() {
    const auto generator = soCommand_BaseSelected->Base_ResourceMaker;
    if (!generator || generator->TargetAmount <= 0)
        return;
    const float filled = static_cast<float>(generator->CurrentAmount) / static_cast<float>(generator->TargetAmount);
    // 3 of 12 gives a scale of 0.25. The clamp keeps the bar within its frame if the amount passes
    // the target.
    progressBar->transform.scale.x = std::clamp(filled, 0.0f, 1.0f);
}

void Ui_CollectResource_Progress_Boxes::OnCreated() {
    const auto generator = soCommand_BaseSelected->Base_ResourceMaker;
    // Built once, so the number of boxes follows the generator that is selected at creation;
    // without one there are none.
    for (int i = 0; generator && i < generator->TargetAmount; ++i)
        progressEmptyBox.push_back(Instantiate(emptyBoxPrefab, &Owner()));
}

void Ui_CollectResource_Progress_Boxes::OnFrame() {
    const auto generator = soCommand_BaseSelected->Base_ResourceMaker;
    // With an amount of 3, the boxes 0 to 2 show their fill and the rest stay empty.
    for (int i = 0; generator && i < std::ssize(progressEmptyBox); ++i)
        progressEmptyBox[i]->Child(0)->SetActive(i < generator->CurrentAmount);
}
