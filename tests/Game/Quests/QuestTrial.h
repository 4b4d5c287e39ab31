/*
 * Gives the quest tests a game that starts in a scene with a known quest line, and short calls to
 * move it along. The onLaunch hook loads the store, fills the daily pool and listens to the task
 * channels, so that heard also catches what the boot itself announces. A test sets dailyPool or a
 * saved progression first and boots afterwards, since the launch and the first frames read them.
 */
#pragma once

#include <gtest/gtest.h>

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskKinds.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Services/Preferences.h"
#include "playtest/Playtest.h"

// Plays the quest line of tests/content/assets/Quests.yaml. Its tasks are named here without their "Trial_".
class QuestTrial : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    QuestTrial() {
        game.firstScene = "Quests";
        game.onLaunch = [this] {
            Store().LoadAllResources();
            auto& pool = Shared<AllPlayersTasks>()->AllDailyTasks;
            pool.clear();
            for (const std::string& name : dailyPool)
                pool.push_back(Assets().Find<BaseTask>(name));
            Record(Engine().EventSo_BigStarted->OnStarted, "big started");
            Record(Engine().EventSo_BigCompleted->OnCompleted, "big completed");
            Record(Engine().eventSo_SmallCompleted->OnCompleted, "small completed");
            Record(Engine().EventSo_TaskStarted->OnStarted, "started");
            Record(Engine().EventSo_TaskCompleted->OnCompleted, "completed");
        };
    }

    void Boot() { game.Frames(3); }
    void BootFrom(const std::string& record) {
        game.SetSaved("PlayersTask_Progression", record);
        Boot();
    }
    void BootAt(const std::string& big, int small) {
        BootFrom(fmt::format(R"({{"activeBigs":[{{"bigName":"Trial_{}","currentSmallIndex":{}}}]}})", big, small));
    }
    void Restart(double seconds = 0) {
        // Cleared before the new session starts, so that what its boot announces is kept and the
        // old lines are not.
        heard.clear();
        game.Restart(seconds);
        Boot();
    }

    static SoCommand_PlayersTask& Engine() { return *Shared<SoCommand_PlayersTask>(); }
    static PlayerResources_SO& Store() { return *Shared<PlayerResources_SO>(); }
    static Ref<BaseTask> Trial(const std::string& name) { return Assets().Find<BaseTask>("Trial_" + name); }
    static Ref<EnumSo_ResourceType> Kind(const char* name) { return Assets().Find<EnumSo_ResourceType>(name); }
    static void Gain(const char* kind, int amount) { Store().IncreaseAmount(Kind(kind), amount); }
    static int Owned(const char* kind) { return Store().NewGetAmount(Kind(kind)); }
    // Keeps the order of AllTasks, on which the comparisons in the tests rely.
    static Names Live() {
        Names names;
        for (const Ref<BaseTask>& task : Shared<AllPlayersTasks>()->AllTasks)
            names.push_back(Short(task->name));
        return names;
    }

    // Completes and claims them without a card.
    void Finish(const Names& names) {
        for (const std::string& name : names) {
            Engine().CompleteTask(Trial(name));
            EXPECT_TRUE(Engine().ClaimReward(Trial(name), nullptr)) << name;
            // The frames let the engine start what follows a claim, so a list may name tasks that
            // are not live until an earlier one is claimed.
            game.Frames(2);
        }
    }

    Names dailyPool;
    // What the task channels have said, in order.
    Names heard;
    // Declared last and so destroyed first: its hook and listeners reach dailyPool and heard
    // through `this`.
    Playtest game;

private:
    // Cuts up to the first underscore: "Daily_Wheat" becomes "Wheat". Without one, npos + 1 wraps
    // to 0 and the whole name stays.
    static std::string Short(const std::string& name) { return name.substr(name.find('_') + 1); }

    // The listener keeps `what` as a bare pointer, so it has to be a literal or otherwise outlive
    // the listener.
    template <class Payload>
    void Record(Event<Ref<Payload>>& event, const char* what) {
        event.Add(&Engine(), [this, what](const Ref<Payload>& asset) {
            heard.push_back(fmt::format("{} {}", what, Short(asset->name)));
        });
    }
};
