/*
 * Shows an icon on a base when the mosque has the level that the base's next upgrade requires. One
 * routine finds the mosque, the upgrade event keeps its level current, and another routine lifts
 * the icons above the spawned items. FollowMosque keeps the outcome in due, which OnAfterFrame
 * combines with the current selection.
 */
#include "GamePlay/BaseBuilding/Base/Base_UpgradePermission.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Mosque_HomeNeeded.h"
#include "GamePlay/BaseBuilding/Item/Base_SpawnItem.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

DESCRIBE(Base_UpgradePermission, Component) {
    FIELDS(mosqueBaseName, Icon_UpgradePermission, icons, baseUpgraded_EventSo, soCommand_BaseSelected);
}

namespace {

constexpr float secondsForItemsToLoad = 4;

std::optional<int> HighestSortingOrder(const std::vector<Ref<Item_DataContainer>>& items) {
    // An empty optional compares less than any number, so the first group found sets the maximum;
    // without groups it stays empty.
    std::optional<int> highest;
    for (const Ref<Item_DataContainer>& item : items)
        if (const auto group = item ? item->Owner().GetComponentInChildren<SortingGroup>() : nullptr)
            highest = std::max(highest, std::optional(group->sortingOrder));
    return highest;
}

} // namespace

void Base_UpgradePermission::OnCreated() {
    base_DataContainer = Owner().GetComponentInParent<Base_DataContainer>();
}

void Base_UpgradePermission::OnEnabled() {
    Listen(baseUpgraded_EventSo->OnBaseUpgraded, &Base_UpgradePermission::FollowMosque);
    FindMosque();
    LiftIcons();
}

void Base_UpgradePermission::FollowMosque(const Ref<Base_DataContainer>& base) {
    if (base->BaseName != mosqueBaseName)
        return;
    // A base that requires mosque level 3 is due at exactly 3, not at 2 or 4.
    due = base_DataContainer->RequirementMosqueLevel == base->BaseLevel;
    // Called directly so that the icon follows the new level at once.
    OnAfterFrame();
}

void Base_UpgradePermission::OnAfterFrame() {
    const Ref<Base_DataContainer> selected = soCommand_BaseSelected->ShowingOptions();
    Icon_UpgradePermission->SetActive(due && (!selected || selected == base_DataContainer));
}

Routine Base_UpgradePermission::FindMosque() {
    // The mosque may not be in the scene yet, so the search repeats once a frame. Without the wait
    // the loop would never hand back control.
    while (!base_Mosque_HomeNeeded) {
        base_Mosque_HomeNeeded = Scene::Find<Base_Mosque_HomeNeeded>();
        co_await NextFrame();
    }
    FollowMosque(base_Mosque_HomeNeeded->GetComponent<Base_DataContainer>());
}

Routine Base_UpgradePermission::LiftIcons() {
    co_await Seconds(secondsForItemsToLoad);
    const auto highest = HighestSortingOrder(base_DataContainer->GetComponent<Base_SpawnItem>()->SpawnedItems);
    if (!highest)
        co_return;
    co_await NextFrame();
    Log::Info("in loop");
    // If the highest item order is 7, the icons get 8.
    for (const Ref<SpriteRenderer>& icon : icons)
        icon->sortingOrder = *highest + 1;
}
