#pragma once

#include <map>

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Prelude.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Car.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"

class ItemInventory_So;
struct PenConfig;

// Amounts by the resource's name.
using Goods = std::map<std::string, int>;

// Slots that are filled together from one panel: the farm, a workshop, one pen or one car.
struct Workplace {
    Ref<ResourceMaker> maker;
    // What is tapped to open its panel.
    Ref<GameObject> entrance;
    std::vector<Ref<ResourcesToProduce>> recipes;
    std::vector<Ref<SlotConfig>> slots;
    Ref<PenConfig> pen = nullptr;
    Ref<Car> car = nullptr;

    // Empty for a good that is not made here.
    Ref<ResourcesToProduce> RecipeFor(const std::string& good) const;
    std::vector<Ref<SlotConfig>> ReadySlots() const;
    std::vector<Ref<SlotConfig>> FreeSlots() const;
    // As far as the free slots and the ingredients go.
    int HowManyCanStart(const ResourcesToProduce& recipe) const;
    // In coins; none where no more can be bought.
    std::optional<int> SlotPrice() const;
};

// What the test player can tell of the village. Nothing here changes it.
namespace Look {

int Amount(const std::string& good);
bool CanPay(const Goods& cost);
// 0 for what cannot be sold.
int SellingPrice(const std::string& good);
int RoomInStoreroom();
Goods Stock();
// Started or ripe, and not collected yet.
Goods OnTheWay();
// Infinite while nothing ripens.
float SecondsToNextGood();

Goods GoodsOf(const std::vector<ResourceTypeAndAmount>& cost);
Goods IngredientsOf(const ResourcesToProduce& recipe);

std::vector<Ref<Base_DataContainer>> Bases();
std::vector<Ref<Base_DataContainer>> UnfinishedBases();
Ref<Base_DataContainer> BaseNamed(std::string_view name);
// As far as the mosque's level and the number of homes go.
bool MayUpgrade(const Base_DataContainer& base);
std::vector<Workplace> Workplaces();
bool Owns(const Ref<ItemInventory_So>& item);

bool HasBegun(const std::string& bigBunch);
bool IsStoryOver();
std::string LiveTaskNames();
bool HasWordLevelsLeft();

} // namespace Look
