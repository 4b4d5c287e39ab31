/*
 * Sets the anchors to fractions of the screen, once on creation: a safe area starting at 100 of
 * 2000 pixels gives 0.05.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Ui_BaseBuildingHeader.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Screen.h"

DESCRIBE(Ui_BaseBuildingHeader, Component) {
    FIELDS(rectTransform);
}

void Ui_BaseBuildingHeader::ApplySafeArea() {
    const Screen& screen = Service<Screen>();
    Transform& header = rectTransform->transform;
    header.anchorMin = screen.SafeArea().min / screen.size;
    header.anchorMax = screen.SafeArea().max / screen.size;
    header.position = header.size = {};
}
