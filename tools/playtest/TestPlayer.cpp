/*
 * Plays visit after visit until a condition holds. In each round Play lets the story run on, asks
 * whether it is done, and then does one deed, waits for goods, or leaves and comes back later.
 * Look reads the state, a Plan says what is wanted, and Hands carries the deed out. Deeds are
 * announced to Note beforehand, which keeps the diary's times and throws for errors that the game
 * has logged.
 */
#include "playtest/TestPlayer.h"

#include <fmt/format.h>

#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"

namespace {

constexpr double minute = 60, hour = 60 * minute, day = 24 * hour;

// From the start of one visit to the start of the next: noon, evening, morning.
constexpr std::array hoursBetweenVisits{8, 12, 4};
constexpr double firstVisitLength = 15 * minute;
constexpr double visitLength = 5 * minute;
constexpr int wordLevelsInFirstVisit = 10;
constexpr int wordLevelsInVisit = 2;
constexpr double givesUpAfterDays = 40;

} // namespace

std::string TestPlayer::Diary::Summary() const {
    return fmt::format("{:.1f} days, {} visits, {:.0f} minutes played, {} word levels, {} tasks, {} dialogues", days,
                       visits, minutesPlayed, wordLevels, tasksClaimed.size(), dialoguesRead.size());
}

TestPlayer::TestPlayer(Playtest& game) : game(game), hands(game) {
    // The callback holds the address of this player, which therefore must not be copied or moved.
    hands.onPage = [this](const std::string& dialogue) {
        diary.dialoguesRead.insert(dialogue);
        Note("read " + dialogue);
    };
}

void TestPlayer::PlayUntil(const std::string& bigBunch) {
    Play([&] { return Look::HasBegun(bigBunch); });
}

void TestPlayer::PlayToTheEnd() {
    Play([] { return Look::IsStoryOver() && Look::UnfinishedBases().empty(); });
}

void TestPlayer::Play(const std::function<bool()>& isDone) {
    // The callback just keeps the first error; Note throws it at the next deed, outside the
    // logging call.
    const Log::Capture log([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error && loggedError.empty())
            loggedError = message;
    });
    try {
        if (diary.visits == 0) {
            firstTouch = game.clock.utcNow;
            BeginVisit();
        }
        for (Listen(); !isDone(); Listen()) {
            const double length = diary.visits == 1 ? firstVisitLength : visitLength;
            // At 200 s into a visit of 300 s it waits for goods due within 100 s at most. A deed
            // begun in time is finished, so a visit can run over.
            if (SecondsIntoVisit() < length && (DoSomething() || WaitForGoods(length - SecondsIntoVisit())))
                continue;
            Leave();
            BeginVisit();
        }
        hands.CloseEverything();
        Note("stop");
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("in visit {}, at \"{}\": {}", diary.visits, lastDeed, error.what()));
    }
}

void TestPlayer::BeginVisit() {
    ++diary.visits;
    visitStart = game.clock.utcNow;
    minutesBeforeVisit = diary.minutesPlayed;
    wordLevelsThisVisit = 0;
    hands.EnterVillage();
    Note("arrive");
    // Note has just brought diary.days up to date, so this check has to follow it.
    if (diary.days > givesUpAfterDays)
        throw std::runtime_error("the story goes no further; it waits for " + Look::LiveTaskNames());
}

void TestPlayer::Leave() {
    // The first visit is meant to last 15 minutes, so leaving within ten means that there was
    // nothing to do or to wait for.
    if (IsEarly())
        diary.longestEarlyWait = INFINITY;
    // Goods come in first, so that the second loop can put them and the emptied slots to use. The
    // plan is made anew each round because a deed changes what it rests on.
    while (Listen() || Collect(Plan::Make()) || WaitForGoods(30)) {
    }
    while (Listen() || ClaimReward() || SetEveryoneToWork(Plan::Make())) {
    }
    // This also brings minutesPlayed up to date before the clock jumps; BeginVisit counts on from
    // it.
    Note("leave");
    // Every real launch has its own luck; with one seed for all, every day would bring the same daily task.
    ++game.options.launch.seed;
    // The gaps add up to 24 hours and run from start to start: after a first visit of 15 minutes
    // the game stays closed for 7 h 45 min.
    game.Restart(hoursBetweenVisits[(diary.visits - 1) % hoursBetweenVisits.size()] * hour - SecondsIntoVisit());
}

double TestPlayer::SecondsIntoVisit() const {
    return ToSeconds(game.clock.utcNow - visitStart);
}

bool TestPlayer::IsEarly() const {
    return diary.visits == 1 && SecondsIntoVisit() < 10 * minute;
}

bool TestPlayer::DoSomething() {
    if (ClaimReward())
        return true;
    const Plan plan = Plan::Make();
    // The first deed that succeeds ends the round, so the order is the priority. Slow orders are
    // left for Leave.
    return GrantWish(plan) || Collect(plan) || Produce(plan.Orders(Plan::Pace::Quick)) ||
           (plan.IsShortOf("Coin") && Sell(plan)) || PlayWords(plan);
}

bool TestPlayer::Listen() {
    return hands.FollowTheStory();
}

bool TestPlayer::ClaimReward() {
    for (const Ref<BaseTask>& task : Shared<AllPlayersTasks>()->AllTasks) {
        if (task->State != TaskState::Completed)
            continue;
        Note("claim " + task->name);
        diary.tasksClaimed.insert(task->name);
        hands.Claim(task);
        return true;
    }
    return false;
}

bool TestPlayer::GrantWish(const Plan& plan) {
    // The first wish that can be paid now is taken, even if a dearer one stands before it.
    const auto wish = std::ranges::find_if(plan.wishes, [](const Wish& wish) { return Look::CanPay(wish.cost); });
    if (wish == plan.wishes.end())
        return false;
    Note("pay for " + wish->name);
    std::visit([this](const auto& thing) { hands.PayFor(thing); }, wish->thing);
    return true;
}

bool TestPlayer::Collect(const Plan& plan) {
    for (const Workplace& place : Look::Workplaces()) {
        const int ready = static_cast<int>(place.ReadySlots().size());
        if (ready == 0)
            continue;
        // With 3 goods ready and room for 2, it sells first and collects in a later round; with
        // nothing to sell, it collects with what room there is.
        if (Look::RoomInStoreroom() < ready && Sell(plan))
            return true;
        if (Look::RoomInStoreroom() <= 0)
            return false;
        Note("collect at " + place.entrance->name);
        hands.Collect(place);
        return true;
    }
    return false;
}

bool TestPlayer::Produce(const std::vector<Order>& orders) {
    for (const Order& order : orders) {
        for (const Workplace& place : Look::Workplaces()) {
            const Ref<ResourcesToProduce> recipe = place.RecipeFor(order.good);
            const int count = recipe ? std::min(order.count, place.HowManyCanStart(*recipe)) : 0;
            if (count == 0)
                continue;
            // An order larger than the number of slots tries for another slot first, and buying it
            // is this round's deed.
            if (order.count > std::ssize(place.slots) && BuySlot(place))
                return true;
            Note(fmt::format("make {} {}", count, order.good));
            if (IsEarly())
                diary.longestEarlyWait = std::max<double>(diary.longestEarlyWait, recipe->ProduceTime);
            hands.Start(place, recipe, count);
            return true;
        }
    }
    return false;
}

bool TestPlayer::BuySlot(const Workplace& place) {
    // A slot may cost at most a quarter of the coins: at a price of 50 it takes 200.
    if (!place.SlotPrice() || Look::Amount("Coin") < 4 * *place.SlotPrice())
        return false;
    Note("buy a slot at " + place.entrance->name);
    hands.BuySlot(place);
    return true;
}

bool TestPlayer::SetEveryoneToWork(const Plan& plan) {
    return GrantWish(plan) || Produce(plan.Orders(Plan::Pace::Slow)) || Produce(plan.Orders(Plan::Pace::Quick)) ||
           Produce(plan.ForTheMarket());
}

bool TestPlayer::Sell(const Plan& plan) {
    const std::optional<Order> sale = plan.BestSale();
    if (!sale)
        return false;
    Note(fmt::format("sell {} {}", sale->count, sale->good));
    hands.Sell(sale->good, sale->count);
    return true;
}

bool TestPlayer::PlayWords(const Plan& plan) {
    const bool isWorthIt = plan.wantsWords || plan.IsShortOf("Motivation") || plan.IsShortOf("Coin");
    const int most = diary.visits == 1 ? wordLevelsInFirstVisit : wordLevelsInVisit;
    if (!isWorthIt || wordLevelsThisVisit >= most || !Look::HasWordLevelsLeft())
        return false;
    Note("play a word level");
    hands.WinWordLevel();
    ++wordLevelsThisVisit;
    ++diary.wordLevels;
    return true;
}

bool TestPlayer::WaitForGoods(double patience) {
    const float seconds = Look::SecondsToNextGood();
    if (seconds > std::min<double>(patience, Plan::worthWaitingFor))
        return false;
    Note(fmt::format("wait {:.0f} s", seconds));
    // The extra second carries the pause past the moment when the good is ready.
    hands.Pause(seconds + 1);
    return true;
}

void TestPlayer::Note(const std::string& deed) {
    // Thrown before lastDeed changes, so that the report names the last deed before the error.
    if (!loggedError.empty())
        throw std::runtime_error("the game logged: " + std::exchange(loggedError, {}));
    diary.days = ToSeconds(game.clock.utcNow - firstTouch) / day;
    diary.minutesPlayed = minutesBeforeVisit + SecondsIntoVisit() / minute;
    lastDeed = deed;
    if (onDeed)
        onDeed(deed);
}
