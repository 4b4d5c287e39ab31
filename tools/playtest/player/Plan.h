#pragma once

#include <variant>

#include "playtest/player/Look.h"

class BaseTask;
class Item_DataContainer;
class ItemInventory_So;

// Something that a task wants paid for: a base's next level, a decoration, a collection item, or the task itself.
struct Wish {
    std::variant<Ref<Base_DataContainer>, Ref<Item_DataContainer>, Ref<ItemInventory_So>, Ref<BaseTask>> thing;
    std::string name;
    Goods cost;
};

struct Order {
    std::string good;
    int count = 0;
};

// What the live tasks come down to, the story's first. Like a player, it knows nothing of the tasks still to come.
class Plan {
public:
    // Seconds. What takes longer is slow, and best started on the way out.
    static constexpr float worthWaitingFor = 180;
    enum class Pace { Quick, Slow };

    static Plan Make();

    std::vector<Wish> wishes;
    bool wantsWords = false;

    // For what nobody makes.
    bool IsShortOf(const std::string& good) const { return lacking.contains(good); }
    // What has yet to be started, down to the ingredients' ingredients.
    std::vector<Order> Orders(Pace pace) const;
    // What could be made from spare goods to be sold, the dearest first.
    std::vector<Order> ForTheMarket() const;
    // The spare goods that fetch most; in a full storeroom that has none, half of the largest heap.
    std::optional<Order> BestSale() const;

private:
    void Consider(const Ref<BaseTask>& task);
    void WishForUpgrade(const Ref<Base_DataContainer>& base);
    void WishForDecoration(const std::string& itemName);
    void StockPantry();
    void Add(const Wish& wish);
    void SetAside(const std::string& good, int count);
    void OrderMore(const std::string& good, int count);

    std::map<std::string, Ref<ResourcesToProduce>> recipes;
    std::vector<Order> orders;
    Goods onTheWay;
    // In stock, on the way or ordered, and not set aside.
    Goods spare;
    Goods lacking;
};
