/*
 * Draws an item's name, picture and lock on the first frame, then checks on each frame whether
 * that item is the one being previewed.
 */
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ItemButton_Face.h"

#include "DataAssets/BaseBuilding/Item/SoCommand_CosAndItemHandler.h"
#include "DataAssets/BaseBuilding/Item/SoCommand_ItemInventoryHandler.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Item/Base_ItemInventory.h"
#include "GamePlay/BaseBuilding/Ui/ItemButtons/ItemButtonStates.h"

DESCRIBE(Ui_ItemButton_Face, ItemButtonPart) {
    FIELDS(soCommand_CosAndItemHandler, soCommand_ItemInventoryHandler, title, picture, shownWhilePreviewed);
}

// One body serves decorations and collection items, since both have Title, ItemSprite and
// IsLocked. The button's object must also carry the lock component.
void Ui_ItemButton_Face::Show(const auto& item) {
    title->SetText(item.Title);
    picture->sprite = item.ItemSprite;
    GetComponent<Ui_ItemButton_SetLockState>()->SetLockState(item.IsLocked);
}

void Ui_ItemButton_Face::OnFirstFrame() {
    if (const auto decoration = Decoration())
        Show(*decoration);
    else
        Show(*CollectionItem());
}

void Ui_ItemButton_Face::OnFrame() {
    shownWhilePreviewed->SetActive(IsPreviewed());
}

bool Ui_ItemButton_Face::IsPreviewed() const {
    if (const auto decoration = Decoration()) {
        const auto& preview = soCommand_CosAndItemHandler->Item_Preview;
        // Decorations are matched by name, so two that share a name would light up together.
        return preview && preview->ItemName == decoration->ItemName;
    }
    const SoCommand_ItemInventoryHandler& collection = *soCommand_ItemInventoryHandler;
    // The handler's preview item counts only while its base also has a selected preview; the item
    // itself is compared by reference.
    return collection.base_ItemInventory && collection.base_ItemInventory->SelectedPreviwItem &&
           collection.Preview_ItemInventory_So == CollectionItem();
}
