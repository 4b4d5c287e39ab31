/*
 * Moves the option bar after the frame's other work, to follow the selected base's name panel.
 * With no base showing options, the bar hides itself.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Ui_OptionBar.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/ScreenSpace.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_ShowBaseInformation.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(Ui_OptionBar, Component) {
    FIELDS(soCommand_BaseSelected);
}

void Ui_OptionBar::OnAfterFrame() {
    const Ref<Base_DataContainer> base = soCommand_BaseSelected->ShowingOptions();
    if (!base)
        return UIAnimation::Hide(Owner());
    const auto information = base->GetComponent<Base_ShowBaseInformation>();

    GameObject& bar = Owner();
    Vec2 place = LocalToScreen(*information->BaseInfoPanel).origin;
    const float halfWidth = bar.LocalRect().Size().x / 2;
    const float screenWidth = Service<Screen>().size.x;
    // A 300 wide bar on a 1080 wide screen keeps its x between 150 and 930. A bar as wide as the
    // screen or wider is centred, since clamp needs its lower bound not above the upper.
    place.x = halfWidth * 2 < screenWidth ? std::clamp(place.x, halfWidth, screenWidth - halfWidth) : screenWidth / 2;
    bar.SetWorldPosition(WorldToScreen(bar).Inverse() * place);
}
