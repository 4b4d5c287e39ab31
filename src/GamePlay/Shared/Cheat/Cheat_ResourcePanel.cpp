/*
 * Builds one row per resource type from a template, then keeps the rows current and filtered. The
 * rows are spawned before the events are hooked, so both handlers work on a complete list. A
 * change in the store refreshes every row, whichever resource it concerned.
 */
#include "GamePlay/Shared/Cheat/Cheat_ResourcePanel.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/InputField.h"
#include "GamePlay/Shared/Cheat/CheatItemUI_Resource.h"

DESCRIBE(Cheat_ResourcePanel, Component) {
    FIELDS(playerResources, rowTemplate, content, searchInput);
}

void Cheat_ResourcePanel::OnFirstFrame() {
    Spawn();
    Hook();
}

void Cheat_ResourcePanel::Spawn() {
    for (const auto& type : playerResources->GetAllEnumSo()) {
        items.push_back(Instantiate(rowTemplate, content));
        // Init follows at once, since a row has no store or type to refresh from until then.
        items.back()->Init(playerResources, type);
    }
}

void Cheat_ResourcePanel::Hook() {
    playerResources->ValueChanged.Add(this, &Cheat_ResourcePanel::RefreshAll);
    if (searchInput)
        searchInput->ValueChanged.Add(this, &Cheat_ResourcePanel::Search);
}

void Cheat_ResourcePanel::RefreshAll() {
    for (const auto& item : items)
        item->Refresh();
}

void Cheat_ResourcePanel::Search(const std::string& text) {
    // Rows that do not match are only switched off. They stay in the list, are still refreshed,
    // and return when the text matches them again.
    for (const auto& item : items)
        item->Owner().SetActive(item->MatchSearch(text));
}
