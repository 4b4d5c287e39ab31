/*
 * Makes the buttons for a base's cosmetic slots and, on a click, asks the handler to list the
 * items of that button's slot.
 */
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_CosButton.h"

#include "DataAssets/BaseBuilding/Item/SoCommand_CosAndItemHandler.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ChangeImage.h"

DESCRIBE(Ui_CosButton, Component) {
    FIELDS(soCommand_CosAndItemHandler, title);
}

void Ui_CosButton::ListSlots(Base_DataContainer& base, const Ref<GameObject>& parent) {
    for (CosData& slot : base.AllcosDatas) {
        if (SoCommand_CosAndItemHandler::LockImageVerification(slot))
            continue;
        const auto button = Instantiate(base.ButtonPrefab, parent)->GetComponent<Ui_CosButton>();
        button->GetComponent<Ui_ChangeImage>()->ChangeImage(slot.CosSprite);
        button->title->SetText(slot.Title);
        // The loop takes slots by reference, so this is the base's own entry and not a copy.
        button->cosData = &slot;
    }
}

// The listener reads cosData at the click, so ListSlots can fill it after the button is made.
void Ui_CosButton::OnFirstFrame() {
    GetComponent<Button>()->Clicked.Add(this,
                                        [this] { soCommand_CosAndItemHandler->Button_ItemButtonGeneration(cosData); });
}
