/*
 * Keeps apart whether the hint is due and whether it is drawn. Refresh works out the first from a
 * saved flag for this base level and from the mosque's level, on enabling, on upgrades and once
 * more on the first frame if still needed. OnAfterFrame then combines it with the current
 * selection, so a selection change needs no event here.
 */
#include "GamePlay/BaseBuilding/Base/OnBase_UpgradeAvailableIndicator.h"

#include "DataAssets/BaseBuilding/Base/BaseMosque_So.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Mosque_HomeNeeded.h"

DESCRIBE(OnBase_UpgradeAvailableIndicator, Component) {
    FIELDS(icons, soCommand_PlayerPrefs, upgradePanelOpened_EventSo, baseUpgraded_EventSo, baseMosque_So,
           soCommand_BaseSelected);
    OPERATIONS(SetIconsActive);
}

void OnBase_UpgradeAvailableIndicator::SetIconsActive(bool isActive) {
    due = isActive;
    // Applies the change at once instead of leaving the old icon state until the next after-frame
    // step.
    OnAfterFrame();
}

void OnBase_UpgradeAvailableIndicator::OnAfterFrame() {
    const Ref<Base_DataContainer> selected = soCommand_BaseSelected->ShowingOptions();
    icons->SetActive(due && (!selected || selected == base_DataContainer));
}

void OnBase_UpgradeAvailableIndicator::OnCreated() {
    base_DataContainer = Owner().GetComponentInParent<Base_DataContainer>();
    if (base_DataContainer->NextBasePrefab)
        return;
    SetEnabled(false);
    SetIconsActive(false);
    Owner().Destroy();
}

void OnBase_UpgradeAvailableIndicator::OnEnabled() {
    Listen(upgradePanelOpened_EventSo->OnOpened, &OnBase_UpgradeAvailableIndicator::OnPanelOpened);
    Listen(baseUpgraded_EventSo->OnBaseUpgraded, &OnBase_UpgradeAvailableIndicator::OnBaseUpgraded);
    Refresh();
}

// The bases arrive in any order, so the mosque's level may not have been known when this one was enabled.
void OnBase_UpgradeAvailableIndicator::OnFirstFrame() {
    if (!due)
        Refresh();
}

std::string OnBase_UpgradeAvailableIndicator::HintKey() const {
    // The level is part of the key, so each level has its own hint: a base named Farm at level 2
    // gives OnBaseUpgradeAvailableIndicator_Farm_2. A changed format would lose the flags already
    // saved.
    return fmt::format("OnBaseUpgradeAvailableIndicator_{}_{}", base_DataContainer->BaseName,
                       base_DataContainer->BaseLevel);
}

void OnBase_UpgradeAvailableIndicator::Refresh() {
    const std::string key = HintKey();
    const bool seen = soCommand_PlayerPrefs->LoadString(key) == "true";
    const bool allowed = baseMosque_So->MosqueLevel >= base_DataContainer->RequirementMosqueLevel;
    SetIconsActive(!seen && allowed);
    if (seen)
        Log::Info("[{}] Upgrade panel already seen. Key: {}", Owner().name, key);
    else if (allowed)
        Log::Info("[{}] Upgrade available. Level: {}, Key: {}", Owner().name, base_DataContainer->BaseLevel, key);
}

void OnBase_UpgradeAvailableIndicator::OnPanelOpened(const Ref<Base_DataContainer>& base) {
    if (base != base_DataContainer)
        return;
    const std::string key = HintKey();
    // Refresh reads this same flag, so later upgrades of the mosque do not bring the hint back for
    // this level.
    soCommand_PlayerPrefs->Save(key, "true");
    SetIconsActive(false);
    Log::Info("[{}] Player opened upgrade panel. Saving key: {}", Owner().name, key);
}

// A new mosque level may allow this base's upgrade.
void OnBase_UpgradeAvailableIndicator::OnBaseUpgraded(const Ref<Base_DataContainer>& base) {
    // The mosque is known by its component, not by its name. The base's own upgrade counts too, as
    // both the key and the requirement are read from its container.
    if (base == base_DataContainer || base->GetComponent<Base_Mosque_HomeNeeded>())
        Refresh();
}
