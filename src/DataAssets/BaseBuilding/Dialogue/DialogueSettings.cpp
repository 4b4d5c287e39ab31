/*
 * Describes the fields of each kind of story dialogue and holds the two matches that look inside
 * an item or a base.
 */
#include "DataAssets/BaseBuilding/Dialogue/DialogueSettings.h"

#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

DESCRIBE(DialogueSetting_ItemPurchased_So, DialougeSettings_BaseClass) {
    FIELDS(ItemName, BaseLevel, BaseName);
}
DESCRIBE(DialogueSetting_UpgradeBase_So, DialougeSettings_BaseClass) {
    FIELDS(BaseName, BaseLevel);
}
DESCRIBE(DialogueSetting_WordGameLevel_So, DialougeSettings_BaseClass) {
    FIELDS(TargetLevel);
}
DESCRIBE(DialogueSetting_Big_So, DialougeSettings_BaseClass) {
    FIELDS(_TaskBunch_Big_So);
}
DESCRIBE(DialogueSetting_Task_So, DialougeSettings_BaseClass) {
    FIELDS(_BaseTask);
}

// With BaseLevel 2 and no ItemName, every item for level 2 of the named base matches. The item
// must not be null.
bool DialogueSetting_ItemPurchased_So::IsAbout(const Ref<Item_DataContainer>& item) const {
    return item->BaseName == BaseName && item->BaseLevel == BaseLevel &&
           (ItemName.empty() || item->ItemName == ItemName);
}

// The level must be equal, not just reached: a base at level 3 does not match a dialogue about
// level 2.
bool DialogueSetting_UpgradeBase_So::IsAbout(const Ref<Base_DataContainer>& base) const {
    return base->BaseName == BaseName && base->BaseLevel == BaseLevel;
}
