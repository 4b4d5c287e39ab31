/*
 * Drives one row that shows a resource's amount and changes it through the store. Init has to run
 * before the buttons, Refresh or a search are used, because they read the store and the type that
 * it sets. After a change, a button's handler refreshes its own row.
 */
#include "GamePlay/Shared/Cheat/CheatItemUI_Resource.h"

#include <cctype>
#include <sstream>

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Text.h"

DESCRIBE(CheatItemUI_Resource, Component) {
    FIELDS(icon, nameText, amountText, input, addBtn, removeBtn, applyBtn);
}

namespace {

// Allows a sign, and blanks around the number.
std::optional<int> ParseAmount(const std::string& text) {
    std::istringstream stream(text);
    int amount = 0;
    char leftOver = 0;
    // The second read succeeds only if something other than blanks follows the number, so " -5 "
    // gives -5, while "12a" and "1.5" give nothing. An empty text, or a number too large for an
    // int, already fails the first read.
    return stream >> amount && !(stream >> leftOver) ? std::optional(amount) : std::nullopt;
}

} // namespace

void CheatItemUI_Resource::OnEnabled() {
    Listen(addBtn->Clicked, &CheatItemUI_Resource::OnAdd);
    Listen(removeBtn->Clicked, &CheatItemUI_Resource::OnRemove);
    Listen(applyBtn->Clicked, &CheatItemUI_Resource::OnApply);
}

void CheatItemUI_Resource::Init(const Ref<PlayerResources_SO>& store, const Ref<EnumSo_ResourceType>& kind) {
    playerResources = store;
    type = kind;
    Owner().name = "Cheat" + kind->name;
    icon->sprite = store->GetSprite(kind);
    nameText->SetText(store->GetDisplayName(kind));
    Refresh();
}

void CheatItemUI_Resource::Refresh() {
    amountText->SetText(std::to_string(playerResources->NewGetAmount(type)));
}

bool CheatItemUI_Resource::MatchSearch(std::string_view text) const {
    // The parameter is an unsigned char because std::tolower has undefined behaviour for the
    // negative values that a plain char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // An empty text matches every row. Otherwise both sides are lowered before they are compared,
    // so "OO" is found in "Wood".
    return text.empty() || !std::ranges::search(type->name, text, {}, lower, lower).empty();
}

E_ResourceCategory CheatItemUI_Resource::GetCategory() const {
    const auto& table = playerResources->AllResources;
    const auto row = std::ranges::find(table, type, &PlayerResources_SO::resource::ResourceType);
    // A type that has no row in the store's table counts as Food.
    return row != table.end() ? row->ResourceCategory : E_ResourceCategory::Food;
}

void CheatItemUI_Resource::OnAdd() {
    playerResources->IncreaseAmount(type, 10);
    Refresh();
}

void CheatItemUI_Resource::OnRemove() {
    // The check comes before the decrease, so when there is not even one unit the amount stays as
    // it is.
    if (!playerResources->IsValidToDecrease(type, 1, true))
        return;
    playerResources->DecreaseAmount(type, 1);
    Refresh();
}

void CheatItemUI_Resource::OnApply() {
    const auto amount = ParseAmount(input->Value());
    // Text that is not a whole number leaves the amount unchanged. A negative number passes this
    // test and goes on to the store like any other.
    if (!amount)
        return Log::Warning("Invalid input number: {}", input->Value());
    playerResources->SetAmount(type, *amount);
    Refresh();
}
