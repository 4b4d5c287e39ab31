/*
 * Switches the name panel on and off and writes the base's name into one or two labels.
 */
#include "GamePlay/BaseBuilding/Base/Base_ShowBaseInformation.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Base_ShowBaseInformation, Component) {
    FIELDS(BaseName, text_baseName, text_baseName_ouline, BaseInfoPanel);
}

void Base_ShowBaseInformation::OnFirstFrame() {
    setText();
}

void Base_ShowBaseInformation::showInfo() {
    BaseInfoPanel->SetActive(true);
    // Written again here, as BaseName is public and may have changed since the first frame.
    setText();
}

void Base_ShowBaseInformation::Deselect() {
    BaseInfoPanel->SetActive(false);
}

void Base_ShowBaseInformation::setText() {
    text_baseName->SetText(BaseName);
    if (text_baseName_ouline)
        text_baseName_ouline->SetText(BaseName);
}
