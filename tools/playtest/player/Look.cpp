/*
 * Answers questions about the village from the shared assets and the active scene, afresh at each
 * call. Workplaces divides the scene's makers into units that are filled from one panel, and the
 * methods of Workplace filter, count and price the slots within one. A Workplace refers to live
 * slots, so their state stays current, but its list of slots is as old as the call that made it.
 */
#include "playtest/player/Look.h"

#include "DataAssets/BaseBuilding/Base/BaseMosque_So.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "DataAssets/WordGame/WordGameLevel_So.h"
#include "Engine/Assets/AssetLibrary.h"
#include "GamePlay/BaseBuilding/Base/Base_Mosque_HomeNeeded.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Pen.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SinglePen_ResourceMaker.h"

namespace {

// What a car's start button asks for, and how many slots its column has room for.
constexpr int motivationForTrip = 2;
constexpr std::size_t mostSlotsInCar = 4;

// Takes the list by value, because it is thinned out in place and handed back. The test receives
// the object behind each reference, so none may be empty.
template <class Element, class Test>
std::vector<Element> Those(std::vector<Element> all, Test test) {
    std::erase_if(all, [&](const Element& element) { return !test(*element); });
    return all;
}

std::vector<Ref<SlotConfig>> RefsTo(SlotList& slots) {
    std::vector<Ref<SlotConfig>> refs;
    AppendSlots(refs, slots);
    return refs;
}

PlayerResources_SO& Store() {
    return *Shared<PlayerResources_SO>();
}

bool IsCompleted(const Ref<TaskBunch_Small_So>& small) {
    return Shared<SoCommand_PlayersTask>()->IsSmallCompleted(small);
}

} // namespace

Ref<ResourcesToProduce> Workplace::RecipeFor(const std::string& good) const {
    // Compares by the name of the good that a recipe makes, and the first match wins.
    const auto found = std::ranges::find(recipes, good, [](auto& recipe) { return recipe->EnumSo_ResourceType->name; });
    return found == recipes.end() ? nullptr : *found;
}

std::vector<Ref<SlotConfig>> Workplace::ReadySlots() const {
    return Those(slots, [](const SlotConfig& slot) { return slot.IsReady(); });
}

std::vector<Ref<SlotConfig>> Workplace::FreeSlots() const {
    // A locked car has no free slots, even if they are empty.
    return Those(slots, [&](const SlotConfig& slot) { return slot.IsFree() && !(car && car->IsInteractionLocked()); });
}

// The scarcest thing decides. With 3 free slots, 5 wheat and a recipe that takes 2, the division
// gives 2, so two can start. An ingredient's amount has to be above zero, as it is the divisor.
int Workplace::HowManyCanStart(const ResourcesToProduce& recipe) const {
    // Motivation is asked for once for the whole trip and not for each slot, so it does not lower
    // the count but rules the start out.
    if (car && Look::Amount("Motivation") < motivationForTrip)
        return 0;
    int count = static_cast<int>(FreeSlots().size());
    for (const auto& [good, amount] : Look::IngredientsOf(recipe))
        count = std::min(count, Look::Amount(good) / amount);
    return count;
}

// Pens and cars alone can grow. The farm and the workshops have neither reference set and fall
// through to no price, as does a full pen or a locked car.
std::optional<int> Workplace::SlotPrice() const {
    if (pen && pen->SlotConfig.size() < pen->MaxSlotNumber)
        return pen->IncreaseSlotPrice;
    if (car && car->slotConfigs.size() < mostSlotsInCar && !car->IsInteractionLocked())
        return car->IncreaseSlotPrice;
    return std::nullopt;
}

namespace Look {

int Amount(const std::string& good) {
    return Store().NewGetAmount(Assets().Find<EnumSo_ResourceType>(good));
}

bool CanPay(const Goods& cost) {
    // A cost without any lines can be paid at once.
    return std::ranges::all_of(cost, [](const auto& line) { return Amount(line.first) >= line.second; });
}

int SellingPrice(const std::string& good) {
    return Store().GetPrice(Assets().Find<EnumSo_ResourceType>(good));
}

int RoomInStoreroom() {
    return Store().StoreroomMaxAmount - Store().GetStoreroomAmount();
}

Goods Stock() {
    Goods stock;
    for (const PlayerResources_SO::resource& row : Store().AllResources)
        stock[row.ResourceType->name] = row.Amount;
    return stock;
}

Goods OnTheWay() {
    Goods goods;
    for (const Workplace& place : Workplaces())
        for (const Ref<SlotConfig>& slot : place.slots)
            if (!slot->IsFree())
                ++goods[slot->enumSo_ResourceType->name];
    return goods;
}

float SecondsToNextGood() {
    float seconds = INFINITY;
    for (const Workplace& place : Workplaces())
        for (const Ref<SlotConfig>& slot : place.slots)
            if (slot->CurrentProducingResource)
                seconds = std::min(seconds, slot->CurrentProducingResource->RemainingTime());
    return seconds;
}

// Adds up instead of assigning, so that a good listed twice counts in full: lines of 2 and 3 give
// 5.
Goods GoodsOf(const std::vector<ResourceTypeAndAmount>& cost) {
    Goods goods;
    for (const ResourceTypeAndAmount& line : cost)
        goods[line.enumSo_ResourceType->name] += line.Amount;
    return goods;
}

Goods IngredientsOf(const ResourcesToProduce& recipe) {
    Goods goods;
    for (const resourceAndPrice& line : recipe.RequirementResourcesToProduce)
        goods[line.enumSo_ResourceType->name] += line.Price;
    return goods;
}

std::vector<Ref<Base_DataContainer>> Bases() {
    return Scene::FindAll<Base_DataContainer>();
}

std::vector<Ref<Base_DataContainer>> UnfinishedBases() {
    return Those(Bases(), [](const Base_DataContainer& base) { return static_cast<bool>(base.NextBasePrefab); });
}

// Throws when no base has the name, and takes the first if several do.
Ref<Base_DataContainer> BaseNamed(std::string_view name) {
    return Those(Bases(), [&](const Base_DataContainer& base) { return base.BaseName == name; }).at(0);
}

bool MayUpgrade(const Base_DataContainer& base) {
    const BaseMosque_So& mosque = *Shared<BaseMosque_So>();
    // A base with this component depends on the number of homes, while the others depend on the
    // level of the mosque.
    if (base.GetComponent<Base_Mosque_HomeNeeded>())
        return mosque.HomeCount >= mosque.HomeNeeded;
    return mosque.MosqueLevel >= base.RequirementMosqueLevel;
}

// A garage yields a place for each car and a base of pens one for each pen, while any other maker
// stays whole. Cars share the garage as entrance, but a pen is touched itself and has a single
// recipe.
std::vector<Workplace> Workplaces() {
    std::vector<Workplace> places;
    for (const Ref<ResourceMaker>& maker : Scene::FindAll<ResourceMaker>()) {
        GameObject* base = &maker->Owner();
        if (const auto garage = maker.As<Base_ResourceMaker_Garage>()) {
            // Taken by reference, since the place keeps the car's address beyond this loop.
            for (Car& car : garage->cars)
                places.push_back({maker, base, maker->Products(), RefsTo(car.slotConfigs), nullptr, &car});
        } else if (maker.As<Base_ResourceMaker_Pen>()) {
            for (const auto& animals : base->GetComponentsInChildren<SinglePen_ResourceMaker>()) {
                PenConfig& pen = animals->PenConfig;
                places.push_back({maker, &animals->Owner(), {pen.ResourceToProduce}, RefsTo(pen.SlotConfig), &pen});
            }
        } else {
            places.push_back({maker, base, maker->Products(), maker->Slots()});
        }
    }
    return places;
}

bool Owns(const Ref<ItemInventory_So>& item) {
    return Shared<SoCommand_PlayerPrefs>()->Load_ItemPurchaseState(item) == 1;
}

// Looks at the first small bunch alone. Claimed tasks leave the live list, so a finished bunch has
// to be recognised by its completion.
bool HasBegun(const std::string& bigBunch) {
    const Ref<TaskBunch_Small_So> first = Assets().Find<TaskBunch_Big_So>(bigBunch)->Bunches_Small.front();
    return IsCompleted(first) ||
           std::ranges::any_of(first->Tasks, [](auto& task) { return Shared<AllPlayersTasks>()->IsLive(task); });
}

bool IsStoryOver() {
    // A big bunch counts as done when its last small one is completed; the earlier ones are not
    // asked.
    return std::ranges::all_of(BigsFrom(Assets().Find<TaskBunch_Big_So>("Big_Homecoming")),
                               [](auto& big) { return IsCompleted(big->Bunches_Small.back()); });
}

std::string LiveTaskNames() {
    std::string names;
    for (const Ref<BaseTask>& task : Shared<AllPlayersTasks>()->AllTasks)
        names += (names.empty() ? "" : ", ") + task->name;
    return names;
}

bool HasWordLevelsLeft() {
    // The last index is itself a level to play, hence the comparison includes it.
    return Shared<WordGameLevel_So>()->GetLevel() <= Shared<AllTargetWords_So>()->LastIndex();
}

} // namespace Look
