#pragma once

#include <set>

#include "playtest/player/Hands.h"
#include "playtest/player/Plan.h"

// Plays the story as a person would: three short visits a day with the game closed in between, no skips, a few word
// levels, and a sale when coins or room run short. It looks at the game's state to decide, but acts only by touches and
// restarts, and it takes up any save. It throws when it gets stuck and when the game logs an error.
class TestPlayer {
public:
    struct Diary {
        // From the first touch to the last.
        double days = 0;
        int visits = 0;
        double minutesPlayed = 0;
        int wordLevels = 0;
        // The longest that anything took to ripen, or that there was nothing to do, in the first ten minutes.
        double longestEarlyWait = 0;
        // By asset name.
        std::set<std::string> tasksClaimed;
        std::set<std::string> dialoguesRead;

        std::string Summary() const;
    };

    explicit TestPlayer(Playtest& game);

    // Told of everything that the player is about to do, and of every page that is about to be turned.
    std::function<void(const std::string&)> onDeed;

    // Both leave the game running, in the village, with nothing open. A later call plays on from there. To go on from
    // the save in another Playtest, give that one this one's clock as well.
    void PlayUntil(const std::string& bigBunch);
    // Until every big bunch is over and every base is at its last level.
    void PlayToTheEnd();

    const Diary& ReadDiary() const { return diary; }

private:
    void Play(const std::function<bool()>& isDone);
    void BeginVisit();
    void Leave();
    double SecondsIntoVisit() const;
    bool IsEarly() const;

    // Each of these does one thing, or else nothing and answers false.
    bool DoSomething();
    bool Listen();
    bool ClaimReward();
    bool GrantWish(const Plan& plan);
    bool Collect(const Plan& plan);
    bool Produce(const std::vector<Order>& orders);
    bool BuySlot(const Workplace& place);
    bool SetEveryoneToWork(const Plan& plan);
    bool Sell(const Plan& plan);
    bool PlayWords(const Plan& plan);
    bool WaitForGoods(double patience);

    void Note(const std::string& deed);

    Playtest& game;
    Hands hands;
    Diary diary;
    DateTime firstTouch;
    DateTime visitStart;
    double minutesBeforeVisit = 0;
    int wordLevelsThisVisit = 0;
    std::string lastDeed;
    std::string loggedError;
};
