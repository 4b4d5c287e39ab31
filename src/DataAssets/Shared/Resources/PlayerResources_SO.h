#pragma once

#include <unordered_map>

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Render/Sprite.h"

class SoCommand_PlayerPrefs;
class SoCommand_UiPanels;

enum class E_ResourceCategory { Food, Plant, Material, Product, All };
BOOST_DESCRIBE_ENUM(E_ResourceCategory, Food, Plant, Material, Product, All)

// The one store of what the player owns. A change is saved at once and is never refused: ask IsValidToIncrease or
// IsValidToDecrease first. A kind that is not in the table is logged, reads as 0 and changes nothing.
class PlayerResources_SO : public SharedAsset {
public:
    using Kind = Ref<EnumSo_ResourceType>;

    struct resource {
        std::string Name;
        Ref<::Sprite> Sprite;
        Kind ResourceType;
        int Amount = 0;
        // Coins paid for one unit sold.
        int Price = 0;
        E_ResourceCategory ResourceCategory = E_ResourceCategory::All;
    };

    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;
    std::vector<resource> AllResources;
    // The three kinds that take no room in the storeroom.
    Kind Exeption_enumSo_ResourceType_Coin;
    Kind Exeption_enumSo_ResourceType_Motivation;
    Kind Exeption_enumSo_ResourceType_Gem;

    // After every change of an amount or of the storeroom's capacity.
    Event<> ValueChanged;
    // After IncreaseAmount only: the kind and what was added.
    Event<Kind, int> AmountIncreased;

    // The mosque sets these two: the limit, and the seconds that one point takes.
    int MaxMotivation = 0;
    int IncreaseMotivationTime = 0;
    // The storeroom's capacity and its fill.
    int StoreroomMaxAmount = 0;
    int StoreroomAmount = 0;

    int NewGetAmount(const Kind& kind) const;
    int GetPrice(const Kind& kind) const;
    Ref<Sprite> GetSprite(const Kind& kind) const;
    std::string GetDisplayName(const Kind& kind) const;

    int ResourceCount() const { return static_cast<int>(AllResources.size()); }
    std::vector<Kind> GetAllEnumSo() const;
    std::vector<E_ResourceCategory> GetAllCategory() const;

    bool IsKeptInStoreroom(const Kind& kind) const;
    int GetStoreroomAmount();
    void SetStoreroom_MaxAmount(int capacity);

    // Whether the storeroom has room for so many more units; opens the storeroom-full alert when it has not.
    bool IsValidToIncrease(int amount);
    // With the flag, a shortfall opens the not-enough alert, which names the kind.
    bool IsValidToDecrease(const Kind& kind, int amount, bool showAlertPanel);

    // Amounts may go below 0, and stop at the 32-bit limits.
    void IncreaseAmount(const Kind& kind, int amount);
    void DecreaseAmount(const Kind& kind, int amount);
    void SetAmount(const Kind& kind, int amount);
    void ClearAllAmount();

    void LoadAllResources();

private:
    // Through the index, which is made again whenever it has fallen behind the table.
    const resource* Find(const Kind& kind) const;
    resource* Find(const Kind& kind);
    void Change(resource& row, std::int64_t amount);
    void IndexRows() const;

    // Each kind's row in AllResources. Everything that shows an amount asks for it, so it must not cost a walk.
    mutable std::unordered_map<const EnumSo_ResourceType*, std::size_t> rowOfKind;
};
BOOST_DESCRIBE_STRUCT(PlayerResources_SO::resource, (), (Name, Sprite, ResourceType, Price, ResourceCategory))
