/*
 * Turns the live tasks into orders to make, goods that are lacking and wishes to pay for. Make
 * pools the stock with what is on the way, then lets tasks claim from that pool in turn, so
 * earlier claims win. SetAside and OrderMore call each other to follow a shortage down through the
 * recipes. The const methods leave the plan as it is and pick from it what to start or sell.
 */
#include "playtest/player/Plan.h"

#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskKinds.h"
#include "Engine/Assets/AssetLibrary.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

namespace {

constexpr int asManyAsFit = 99;
constexpr int keptInPantry = 3;
constexpr int roomForPantry = 30;
// Seconds. What takes longer is kept once it is there, but not made on the off chance.
constexpr float worthStocking = 3600;
// A trip's worth, which no recipe lists.
constexpr int motivationKeptBack = 2;

int CountOf(const Goods& goods, const std::string& good) {
    return goods.contains(good) ? goods.at(good) : 0;
}

Goods CostOf(const TaskSpendModule& payment) {
    Goods goods;
    for (const SpendCost& line : payment.GetEffectiveCosts())
        goods[line.enumSo_ResourceType->name] += line.SpendAmount;
    return goods;
}

} // namespace

Plan Plan::Make() {
    Plan plan;
    for (const Workplace& place : Look::Workplaces())
        for (const Ref<ResourcesToProduce>& recipe : place.recipes)
            plan.recipes[recipe->EnumSo_ResourceType->name] = recipe;
    plan.spare = Look::Stock();
    plan.onTheWay = Look::OnTheWay();
    for (const auto& [good, count] : plan.onTheWay)
        plan.spare[good] += count;
    // Set aside before the tasks are considered, so that no cost can claim it.
    plan.SetAside("Motivation", motivationKeptBack);

    std::vector<Ref<BaseTask>> tasks = Shared<AllPlayersTasks>()->AllTasks;
    // What is collected for one task can still pay for another, so the collecting is planned first.
    std::ranges::sort(tasks, {}, [](const Ref<BaseTask>& task) {
        // False sorts before true, hence the negations: story tasks lead, and collecting leads
        // within each group.
        return std::tuple(task->TaskType != E_TaskType::Main, !task.As<CollectResourceTask>(), task->name);
    });
    for (const Ref<BaseTask>& task : tasks)
        if (task->State == TaskState::InProgress)
            plan.Consider(task);
    if (Look::IsStoryOver())
        for (const Ref<Base_DataContainer>& base : Look::UnfinishedBases())
            plan.WishForUpgrade(base);
    // Comes last, so that tasks and upgrades have first claim on spare goods.
    if (Look::RoomInStoreroom() > roomForPantry)
        plan.StockPantry();
    return plan;
}

// A few of whatever cannot be had within a visit, because tasks tend to ask for what has just been learnt.
void Plan::StockPantry() {
    // For the slowest goods the count is capped at what is spare, so SetAside finds it all there
    // and orders nothing: with 1 spare, 1 is kept. Other slow goods are ordered up to 3.
    for (const auto& [good, recipe] : recipes)
        if (recipe->ProduceTime > worthWaitingFor)
            SetAside(good, recipe->ProduceTime <= worthStocking ? keptInPantry : std::min(keptInPantry, spare[good]));
}

void Plan::Consider(const Ref<BaseTask>& task) {
    if (const auto collect = task.As<CollectResourceTask>()) {
        const std::string& good = collect->resourceTypeAndAmount.enumSo_ResourceType->name;
        // With 10 steps, 4 done and 3 on the way, 3 more are ordered. OrderMore raises onTheWay
        // for goods with a recipe, so a second task collecting the same good adds only what
        // exceeds that.
        const int count = task->ProgressModule.TotalSteps - task->ProgressModule.CompletedSteps - onTheWay[good];
        if (count > 0) {
            OrderMore(good, count);
            spare[good] += count;
        }
    } else if (const auto upgrade = task.As<UpgradeBaseTask>()) {
        for (const UpgradeTarget& target : upgrade->GetEffectiveTargets())
            if (const auto base = Look::BaseNamed(target.BaseName); base->BaseLevel < target.TargetLevel)
                WishForUpgrade(base);
    } else if (const auto decorate = task.As<ApplyItemTask>()) {
        WishForDecoration(decorate->ItemName);
    } else if (const auto event = task.As<EventTask>()) {
        for (const Ref<ItemInventory_So>& item : event->ItemInventories)
            if (!Look::Owns(item))
                Add({item, item->Name, Look::GoodsOf(item->Cost)});
    } else if (task.As<SpendResourceTask>()) {
        Add({task, task->name, CostOf(task->SpendModule)});
    } else {
        wantsWords = true;
    }
}

// Plans one level at a time: a base at level 1 with a target of 3 adds just the cost of its next
// level.
void Plan::WishForUpgrade(const Ref<Base_DataContainer>& base) {
    if (Look::MayUpgrade(*base))
        Add({base, base->NextBasePrefab->Owner().name, Look::GoodsOf(base->UpgrateCost)});
}

void Plan::WishForDecoration(const std::string& itemName) {
    for (const Ref<Base_DataContainer>& base : Look::Bases())
        for (const CosData& slot : base->AllcosDatas)
            for (const Ref<Item_DataContainer>& item : slot.AllItemsPrefabs)
                if (item->ItemName == itemName)
                    return Add({item, itemName, Look::GoodsOf(item->Cost)});
}

void Plan::Add(const Wish& wish) {
    wishes.push_back(wish);
    for (const auto& [good, count] : wish.cost)
        SetAside(good, count);
}

// With 5 wanted and 2 spare, 2 are taken and 3 ordered. Taking no more than is there keeps spare
// from dropping below zero.
void Plan::SetAside(const std::string& good, int count) {
    const int there = std::min(count, spare[good]);
    spare[good] -= there;
    if (there < count)
        OrderMore(good, count - there);
}

void Plan::OrderMore(const std::string& good, int count) {
    if (!recipes.contains(good)) {
        lacking[good] += count;
        return;
    }
    // Ingredients go first, so new orders for them are listed ahead of a newly ordered product.
    // The recursion ends where spare goods cover the need or a good has no recipe, so recipes must
    // not run in a circle.
    for (const auto& [ingredient, amount] : Look::IngredientsOf(*recipes.at(good)))
        SetAside(ingredient, amount * count);
    if (const auto order = std::ranges::find(orders, good, &Order::good); order != orders.end())
        order->count += count;
    else
        orders.push_back({good, count});
    onTheWay[good] += count;
}

std::vector<Order> Plan::Orders(Pace pace) const {
    std::vector<Order> chosen = orders;
    // Exactly 180 seconds still counts as quick. The lookup finds every order's recipe, because
    // OrderMore lists only goods that have one.
    std::erase_if(chosen, [&](const Order& order) {
        return (recipes.at(order.good)->ProduceTime > worthWaitingFor) != (pace == Pace::Slow);
    });
    return chosen;
}

// Each entry is worked out against the same spare goods, so entries that share an ingredient
// compete for it. With 7 spare and 2 needed apiece, the count is 3.
std::vector<Order> Plan::ForTheMarket() const {
    std::vector<Order> market;
    for (const auto& [good, recipe] : recipes) {
        const Goods ingredients = Look::IngredientsOf(*recipe);
        int count = CountOf(ingredients, "Coin") < Look::SellingPrice(good) ? asManyAsFit : 0;
        // Seed is worth its coins even while saving up.
        for (const auto& [ingredient, amount] : ingredients)
            if (ingredient != "Coin")
                count = std::min(count, CountOf(spare, ingredient) / amount);
        if (count > 0)
            market.push_back({good, count});
    }
    std::ranges::sort(market, std::greater(), [](const Order& order) { return Look::SellingPrice(order.good); });
    return market;
}

std::optional<Order> Plan::BestSale() const {
    const auto proceeds = [](const Order& sale) { return sale.count * Look::SellingPrice(sale.good); };
    Order best, largestHeap;
    int bestProceeds = 0;
    for (const auto& [good, owned] : Look::Stock()) {
        // Spare also covers goods that have yet to arrive, hence the cap: with 4 owned and 6
        // spare, 4 can be sold.
        if (const Order sale{good, std::min(owned, CountOf(spare, good))}; proceeds(sale) > bestProceeds) {
            best = sale;
            bestProceeds = proceeds(sale);
        }
        // Looks at all that is owned, even what was set aside. A single item halves to 0 and is
        // passed over.
        if (const Order half{good, owned / 2}; proceeds(half) > 0 && half.count > largestHeap.count)
            largestHeap = half;
    }
    if (bestProceeds > 0)
        return best;
    return Look::RoomInStoreroom() <= 0 ? std::optional(largestHeap) : std::nullopt;
}
