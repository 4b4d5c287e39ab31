/*
 * Moves the selection from one pen to its neighbour and rebuilds the production panel to match.
 * The buttons call SwitchPen with a step of -1 or +1, while the panel calls RefreshNavigationState
 * each time it builds a pen.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_PenNavigator.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Pen.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_SpawnIcons.h"

DESCRIBE(Ui_ResourceMaker_PenNavigator, Component) {
    FIELDS(soCommand_BaseSelected, button_PreviousPen, button_NextPen);
}

void Ui_ResourceMaker_PenNavigator::OnEnabled() {
    Listen(button_PreviousPen->Clicked, &Ui_ResourceMaker_PenNavigator::SwitchToPreviousPen);
    Listen(button_NextPen->Clicked, &Ui_ResourceMaker_PenNavigator::SwitchToNextPen);
}

void Ui_ResourceMaker_PenNavigator::RefreshNavigationState() {
    const Ref<Base_ResourceMaker_Pen> maker = soCommand_BaseSelected->Base_ResourceMaker_Pen;
    const bool shown = maker && maker->AllPenConfigs.size() > 1 && maker->ShownPen();
    button_PreviousPen->Owner().SetActive(shown);
    button_NextPen->Owner().SetActive(shown);
}

void Ui_ResourceMaker_PenNavigator::SwitchPen(int direction) {
    const Ref<Base_ResourceMaker_Pen> maker = soCommand_BaseSelected->Base_ResourceMaker_Pen;
    if (!maker)
        return;
    const std::vector<Ref<PenConfig>>& pens = maker->AllPenConfigs;
    const auto current = std::ranges::find(pens, maker->CurrentSelectedPenConfig);
    // With fewer than two pens, or a current pen that is not in the list, there is no neighbour to
    // step to.
    if (pens.size() < 2 || current == pens.end())
        return;
    // Adding the count keeps the remainder from going negative: with three pens, stepping back
    // from 0 gives (0 - 1 + 3) % 3 = 2.
    const auto next = (current - pens.begin() + direction + std::ssize(pens)) % std::ssize(pens);
    if (maker->SelectPen(pens[next]))
        Ui_ResourceMaker_SpawnIcons::RefreshIfOpen();
}
