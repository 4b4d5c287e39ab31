#pragma once

#include "Engine/Prelude.h"

class AllBase_So;
class Base_DataContainer;
class Base_ItemInventory;
class BaseUpgraded_EventSo;
class Item_DataContainer;
class PlayAudioFromPool;
class PlayerResources_SO;
class SoCommand_PlayerPrefs;
struct CosData;

// Replaces its base level by the next one, in place.
class Base_Upgrade : public Component {
public:
    // What the upgrade panel shows as this level's description.
    Ref<GameObject> upgradePanelDescription_Prefab;
    Ref<PlayAudioFromPool> playAudioFromPool;
    // Runs on the new level when an upgrade has brought it about, and not when it is merely loaded.
    Callbacks onBuilt;
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;
    Ref<BaseUpgraded_EventSo> upgradeBase_EventSo;
    Ref<AllBase_So> allBase_So;

    // Of its own object, once it is created.
    Ref<Base_DataContainer> DataContainer;
    Ref<::Base_ItemInventory> Base_ItemInventory;

    // Pays, builds the next level, carries the decorations over and announces it; this level goes at the end of the
    // frame. Gives the new level, or nothing at the final level or when the price is too high. The mosque's level and
    // the number of homes are the caller's to check.
    Ref<Base_Upgrade> UpgradeBase();
    // All of the price, or nothing and the not-enough alert.
    bool payment();
    // Whether there is no prerequisite base, or any one of them has been reached.
    bool IsBuildVerification() const;

    static Ref<CosData> IsThisItemForWhichCos(const Item_DataContainer& itemData, Base_DataContainer& baseData);

protected:
    void OnCreated() override;

private:
    void CarryDecorationsTo(Base_DataContainer& next);
};
