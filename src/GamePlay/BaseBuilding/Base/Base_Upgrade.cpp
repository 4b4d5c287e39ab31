/*
 * Turns one base level into the next. UpgradeBase pays, instantiates the next level where the old
 * one stands, fills its slots, marks the old object for destruction and then announces the new
 * one. Payment comes before any change to the scene, so a refusal leaves the base as it was.
 * IsBuildVerification is a separate question that UpgradeBase does not ask.
 */
#include "GamePlay/BaseBuilding/Base/Base_Upgrade.h"

#include "DataAssets/BaseBuilding/Base/AllBase_So.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/Resources/Payment.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Item/Base_ItemInventory.h"
#include "GamePlay/BaseBuilding/Item/Base_SpawnItem.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"
#include "GamePlay/Shared/Audio/PlayAudioFromPool.h"

DESCRIBE(Base_Upgrade, Component) {
    FIELDS(upgradePanelDescription_Prefab, playAudioFromPool, onBuilt, playerResources_SO, soCommand_PlayerPrefs,
           upgradeBase_EventSo, allBase_So);
}

void Base_Upgrade::OnCreated() {
    DataContainer = GetComponent<Base_DataContainer>();
    // The leading :: names the class, which the member of the same name hides here.
    Base_ItemInventory = GetComponent<::Base_ItemInventory>();
}

Ref<Base_Upgrade> Base_Upgrade::UpgradeBase() {
    if (!DataContainer->NextBasePrefab) {
        Log::Info(" NEXT BASE FIELD IS NULL");
        return nullptr;
    }
    // A level that has been replaced lingers until the end of the frame, and must not be paid for twice.
    if (Owner().IsDoomed() || !payment())
        return nullptr;

    const auto next =
        Instantiate(DataContainer->NextBasePrefab, DataContainer->ParentStructure, Owner().WorldPosition());
    // The new container looks up its parent only on its first frame, so it is set here for any use
    // before that.
    next->ParentStructure = DataContainer->ParentStructure;
    // Has to precede the event: Base_SaveLoadInfo saves the slots when it hears it, and would find
    // the carried items missing.
    CarryDecorationsTo(*next);
    Owner().Destroy();

    const auto upgradeNew = next->GetComponent<Base_Upgrade>();
    upgradeBase_EventSo->Raise(next);
    playAudioFromPool->Play();
    upgradeNew->onBuilt.Invoke();
    // Comes after the event and the callbacks, so that preferences they write are flushed too.
    Prefs().Flush();
    return upgradeNew;
}

bool Base_Upgrade::payment() {
    // The shortfall is only logged here; TryPay decides by itself whether the price is paid.
    if (const auto* shortfall = FindShortfall(*playerResources_SO, DataContainer->UpgrateCost))
        Log::Info("No enough{}for Upgrade", shortfall->enumSo_ResourceType->name);
    return TryPay(*playerResources_SO, DataContainer->UpgrateCost);
}

void Base_Upgrade::CarryDecorationsTo(Base_DataContainer& next) {
    const auto spawner = next.GetComponent<Base_SpawnItem>();
    for (const CosData& slot : DataContainer->AllcosDatas) {
        if (!slot.CreatedItem) {
            Log::Info("No Created Item for this Cos");
        } else if (const Ref<CosData> nextSlot = next.FindSlot(slot.CosName)) {
            // The next level receives the item's NextItem, not the item itself. A slot that the
            // next level lacks passes nothing on.
            const Ref<Item_DataContainer> item = spawner->SpawnAndTrack(slot.CreatedItem->NextItem);
            spawner->PutInSlot(*nextSlot, item);
            item->MarkOwnedAndApplied(*soCommand_PlayerPrefs);
        }
    }
}

bool Base_Upgrade::IsBuildVerification() const {
    const auto isReached = [this](const Ref<Base_DataContainer>& base) {
        return allBase_So->HasReached(base->BaseName, base->BaseLevel);
    };
    return DataContainer->VerificationData.empty() || std::ranges::any_of(DataContainer->VerificationData, isReached);
}

// Matches by CosName alone. The result is empty when no slot fits, and otherwise points into
// baseData.
Ref<CosData> Base_Upgrade::IsThisItemForWhichCos(const Item_DataContainer& itemData, Base_DataContainer& baseData) {
    return baseData.FindSlot(itemData.CosName);
}
