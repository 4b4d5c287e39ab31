/*
 * Decides at boot between granting the start pack and loading the saved amounts, by whether the
 * grant's key exists in the preferences.
 */
#include "GamePlay/Shared/GeneralManagers/GeneralManager_PlayerResources.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"

DESCRIBE(GeneralManager_PlayerResources_InitialResourcePack, Component) {
    FIELDS(playerResources_SO, resourceTypes);
}

DESCRIBE(GeneralManager_PlayerResources_LoadResources, Component) {
    FIELDS(playerResources_SO, generalManager_PlayerResources_InitialResourcePack);
    OPERATIONS(loadResources);
}

namespace {

constexpr std::string_view GrantedKey = "InitialResourcePack";

} // namespace

bool GeneralManager_PlayerResources_InitialResourcePack::IsFirstPlay() const {
    return !Prefs().HasKey(GrantedKey);
}

void GeneralManager_PlayerResources_InitialResourcePack::InitialResourcePack() {
    for (const auto& [amount, kind] : resourceTypes)
        playerResources_SO->SetAmount(kind, amount);
    // Written after the amounts, so a run that breaks off in the loop still counts as a first play
    // next time.
    Prefs().SetInt(GrantedKey, 1);
}

void GeneralManager_PlayerResources_LoadResources::OnCreated() {
    // Has to be asked before the pack is granted, as granting changes the answer.
    if (!generalManager_PlayerResources_InitialResourcePack->IsFirstPlay()) {
        loadResources();
        Log::Info("loadResources()");
        return;
    }
    // Cleared first, so that resources the pack does not name start from nothing.
    playerResources_SO->ClearAllAmount();
    generalManager_PlayerResources_InitialResourcePack->InitialResourcePack();
    Log::Info("FirstPlay");
}

void GeneralManager_PlayerResources_LoadResources::loadResources() {
    playerResources_SO->LoadAllResources();
}
