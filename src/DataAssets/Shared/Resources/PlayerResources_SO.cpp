/*
 * Keeps the player's amount of each resource, one row to a kind, and saves every change. Access by
 * kind goes through Find, which looks the row up in an index that it rebuilds when needed. Every
 * new amount goes through Change, which limits it, recounts the storeroom, saves it and then tells
 * the listeners. The two IsValid checks only answer and open alerts; the methods that change
 * amounts don't call them, so a caller has to ask first.
 */
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(PlayerResources_SO, SharedAsset) {
    FIELDS(soCommand_UiPanels, soCommand_PlayerPrefs, AllResources, Exeption_enumSo_ResourceType_Coin,
           Exeption_enumSo_ResourceType_Motivation, Exeption_enumSo_ResourceType_Gem);
}

int PlayerResources_SO::NewGetAmount(const Kind& kind) const {
    const resource* row = Find(kind);
    return row ? row->Amount : 0;
}

int PlayerResources_SO::GetPrice(const Kind& kind) const {
    const resource* row = Find(kind);
    return row ? row->Price : 0;
}

Ref<Sprite> PlayerResources_SO::GetSprite(const Kind& kind) const {
    const resource* row = Find(kind);
    return row ? row->Sprite : nullptr;
}

std::string PlayerResources_SO::GetDisplayName(const Kind& kind) const {
    const resource* row = Find(kind);
    // An unknown kind shows its asset name, or nothing if the kind itself is empty.
    return row ? row->Name : std::string(NameOf(kind));
}

std::vector<PlayerResources_SO::Kind> PlayerResources_SO::GetAllEnumSo() const {
    std::vector<Kind> kinds(AllResources.size());
    std::ranges::transform(AllResources, kinds.begin(), &resource::ResourceType);
    return kinds;
}

// In row order, so each entry matches the one at the same index in GetAllEnumSo.
std::vector<E_ResourceCategory> PlayerResources_SO::GetAllCategory() const {
    std::vector<E_ResourceCategory> categories(AllResources.size());
    std::ranges::transform(AllResources, categories.begin(), &resource::ResourceCategory);
    return categories;
}

bool PlayerResources_SO::IsKeptInStoreroom(const Kind& kind) const {
    return kind != Exeption_enumSo_ResourceType_Coin && kind != Exeption_enumSo_ResourceType_Motivation &&
           kind != Exeption_enumSo_ResourceType_Gem;
}

int PlayerResources_SO::GetStoreroomAmount() {
    // Summed in 64 bits, since several large rows together can exceed an int.
    std::int64_t fill = 0;
    for (const resource& row : AllResources)
        if (IsKeptInStoreroom(row.ResourceType))
            fill += row.Amount;
    StoreroomAmount = SaturateToInt(fill);
    return StoreroomAmount;
}

void PlayerResources_SO::SetStoreroom_MaxAmount(int capacity) {
    StoreroomMaxAmount = capacity;
    ValueChanged.Raise();
}

bool PlayerResources_SO::IsValidToIncrease(int amount) {
    // With a capacity of 100 and 95 stored, 5 more fits and 6 opens the alert. The kind isn't
    // known here, so the amount is counted against the storeroom whatever it is.
    if (std::int64_t{GetStoreroomAmount()} + amount <= StoreroomMaxAmount)
        return true;
    soCommand_UiPanels->Open_AlertStoreroomIsFull();
    return false;
}

bool PlayerResources_SO::IsValidToDecrease(const Kind& kind, int amount, bool showAlertPanel) {
    // An unknown kind counts as 0 held, so any positive amount of it is refused.
    if (NewGetAmount(kind) >= amount)
        return true;
    if (showAlertPanel)
        soCommand_UiPanels->Open_AlertNotEnoughResource(kind);
    return false;
}

void PlayerResources_SO::IncreaseAmount(const Kind& kind, int amount) {
    resource* row = Find(kind);
    if (!row)
        return;
    // Widened before adding, so that the sum can't overflow before Change limits it.
    Change(*row, std::int64_t{row->Amount} + amount);
    // The row's own reference: the caller's may be one that a handler has just cleared.
    AmountIncreased.Raise(row->ResourceType, amount);
}

void PlayerResources_SO::DecreaseAmount(const Kind& kind, int amount) {
    resource* row = Find(kind);
    if (!row)
        return;
    // Nothing stops at zero here: taking 10 from 5 stores -5. TryPay therefore checks the whole
    // cost beforehand.
    Change(*row, std::int64_t{row->Amount} - amount);
    Log::Info("DecreaseAmount {}", amount);
}

void PlayerResources_SO::SetAmount(const Kind& kind, int amount) {
    if (resource* row = Find(kind))
        Change(*row, amount);
    else
        Log::Error("Resource not found : {}", NameOf(kind));
}

void PlayerResources_SO::ClearAllAmount() {
    // Listeners run after each row, and may see some rows cleared and others not yet.
    for (resource& row : AllResources)
        Change(row, 0);
}

void PlayerResources_SO::LoadAllResources() {
    // Going through Change also writes the loaded amount back under the same key and raises
    // ValueChanged for each row.
    for (resource& row : AllResources)
        Change(row, soCommand_PlayerPrefs->LoadInt(row.ResourceType->name));
    // During the loop, listeners could still see old amounts in later rows; this raise comes when
    // all are loaded.
    ValueChanged.Raise();
}

const PlayerResources_SO::resource* PlayerResources_SO::Find(const Kind& kind) const {
    const auto known = [&]() -> const resource* {
        const auto row = rowOfKind.find(kind.Get());
        // The index is only a hint. Checking the bounds and the row's kind keeps a shortened or
        // reordered list from yielding the wrong row.
        if (row == rowOfKind.end() || row->second >= AllResources.size() ||
            AllResources[row->second].ResourceType != kind)
            return nullptr;
        return &AllResources[row->second];
    };
    if (const resource* row = known())
        return row;
    // One rebuild, then one more try. A kind without a row pays for the rebuild and logs an error
    // on every lookup.
    IndexRows();
    if (const resource* row = known())
        return row;
    Log::Error("Resource not found: {}", NameOf(kind));
    return nullptr;
}

void PlayerResources_SO::IndexRows() const {
    // Filled from the last row to the first, so the earliest write is replaced: if rows 0 and 3
    // share a kind, the index ends at 0.
    rowOfKind.clear();
    // The first row of a kind is the one that counts.
    for (std::size_t i = AllResources.size(); i-- > 0;)
        rowOfKind[AllResources[i].ResourceType.Get()] = i;
}

PlayerResources_SO::resource* PlayerResources_SO::Find(const Kind& kind) {
    // The const view selects the other overload; without it this method would call itself. Casting
    // const away is sound because this object isn't const here.
    return const_cast<resource*>(std::as_const(*this).Find(kind));
}

void PlayerResources_SO::Change(resource& row, std::int64_t amount) {
    row.Amount = SaturateToInt(amount);
    // Called for its side effect of refreshing StoreroomAmount. The recount and the save come
    // before the raise, so listeners find the total and the stored amount up to date.
    GetStoreroomAmount();
    soCommand_PlayerPrefs->Save(row.ResourceType->name, row.Amount);
    ValueChanged.Raise();
}
