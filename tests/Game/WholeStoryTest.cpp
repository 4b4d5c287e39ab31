/*
 * Plays the story with a simulated player and judges the diary of that run: its days, its longest
 * early wait, and the tasks and dialogues it met. Play pauses at Big_TurquoiseDome to check that
 * Big_RedGold has not begun, then goes on to the end. The diary is read after that, since both
 * checks of completeness need a finished run.
 */
#include <iostream>

#include <gtest/gtest.h>

#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "Engine/Assets/AssetLibrary.h"
#include "playtest/TestPlayer.h"

namespace {

void ExpectEveryTaskClaimed(const TestPlayer::Diary& diary) {
    for (const auto& big : BigsFrom(Assets().Find<TaskBunch_Big_So>("Big_Homecoming"))) {
        // The side tasks that start with the last big may outlast the story.
        const bool leadsToTheLast =
            std::ranges::count(big->Bunches_Big_Next, Assets().Find<TaskBunch_Big_So>("Big_Nowruz")) > 0;
        for (const Ref<BaseTask>& task : TasksOf(*big)) {
            // The tutorial's finger claims that one.
            if (task->name == "Task_ClearBridge" || (leadsToTheLast && task->TaskType == E_TaskType::Side))
                continue;
            EXPECT_TRUE(diary.tasksClaimed.contains(task->name)) << task->name;
        }
    }
    EXPECT_GE(std::ranges::count_if(diary.tasksClaimed, [](auto& name) { return name.starts_with("Daily_"); }), 3);
}

void ExpectEveryDialogueRead(const TestPlayer::Diary& diary) {
    // The names come from the content itself, so a new Dialogue_ or Lesson_ asset fails here until
    // the story leads the player to it.
    for (const std::string& name : Service<ContentFiles>().ConcreteNames(ContentFiles::Kind::Asset))
        if (name.starts_with("Dialogue_") || name.starts_with("Lesson_"))
            EXPECT_TRUE(diary.dialoguesRead.contains(name)) << name;
}

TEST(WholeStory, TakesOneToTwoWeeksOfShortVisits) {
    Playtest game;
    TestPlayer player(game);
    player.PlayUntil("Big_TurquoiseDome");
    EXPECT_FALSE(Look::HasBegun("Big_RedGold"));
    player.PlayToTheEnd();

    const TestPlayer::Diary& diary = player.ReadDiary();
    std::cout << diary.Summary() << '\n';
    EXPECT_GE(diary.days, 7);
    EXPECT_LE(diary.days, 14);
    EXPECT_LE(diary.longestEarlyWait, 30);
    ExpectEveryTaskClaimed(diary);
    ExpectEveryDialogueRead(diary);
}

} // namespace
