#pragma once

#include "Engine/Prelude.h"

class Base_DataContainer;
class BaseUpgraded_EventSo;
class ItemApplied_EventSo;
class ItemCollectionApplied_EventSo;
class ItemCollectionPurchased_EventSo;
class ItemPurchased_EventSo;
class SoCommand_PlayerPrefs;

// Saves its base's level, decorations and collection item whenever any of these changes on any base, and puts the items
// back when the level is loaded.
class Base_SaveLoadInfo : public Component {
public:
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;
    Ref<BaseUpgraded_EventSo> upgradeBase_EventSo;
    Ref<ItemPurchased_EventSo> itemPurchased_EventSo;
    Ref<ItemApplied_EventSo> itemApplied_EventSo;
    Ref<ItemCollectionPurchased_EventSo> itemCollectionPurchased_EventSo;
    Ref<ItemCollectionApplied_EventSo> itemCollectionApplied_EventSo;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    std::string KeyOf(std::string_view place) const;

    void SaveLevel();
    void SaveSlots();
    void SaveItems();
    Task<> RestoreSlots();
    Task<> RestoreCollectionItem();

    Ref<Base_DataContainer> dataContainer;
};
