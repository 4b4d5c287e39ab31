/*
 * Listens for base selections and opens the option panel and then the resource maker panel for the
 * selected base. While PreferShowCosItemPanel is set it opens neither, and it leaves that flag as
 * it is.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Ui_BaseSelected.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Selection/BaseSelectionUiIntent.h"

DESCRIBE(Ui_BaseSelected, Component) {
    FIELDS(BaseSelectedEvent, soCommand_UiPanels);
}

void Ui_BaseSelected::OnEnabled() {
    Listen(BaseSelectedEvent->OnEvent_BaseSelected, &Ui_BaseSelected::OnIntialize);
}

void Ui_BaseSelected::OnIntialize(const Ref<Base_DataContainer>& base) {
    if (BaseSelectionUiIntent::PreferShowCosItemPanel)
        return;
    soCommand_UiPanels->Open_BaseOptionPanel(base);
    soCommand_UiPanels->Open_ResourceMakerPanel(base);
}
