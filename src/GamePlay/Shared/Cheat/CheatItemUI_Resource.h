#pragma once

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"

class Button;
class Image;
class InputField;
class Text;

// One resource in the cheat panel. Adding ignores the storeroom's capacity, and any amount may be typed in.
class CheatItemUI_Resource : public Component {
public:
    Ref<Image> icon;
    Ref<Text> nameText, amountText;
    Ref<InputField> input;
    Ref<Button> addBtn, removeBtn, applyBtn;

    void Init(const Ref<PlayerResources_SO>& store, const Ref<EnumSo_ResourceType>& kind);
    void Refresh();
    // Looks in the asset's name, not the displayed one, in any letter case.
    bool MatchSearch(std::string_view text) const;
    E_ResourceCategory GetCategory() const;

protected:
    void OnEnabled() override;

private:
    void OnAdd();
    void OnRemove();
    void OnApply();

    Ref<PlayerResources_SO> playerResources;
    Ref<EnumSo_ResourceType> type;
};
