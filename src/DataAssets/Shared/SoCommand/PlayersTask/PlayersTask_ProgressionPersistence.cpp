/*
 * Stores the quest line as one JSON record and turns the names in it back into assets by walking
 * the graph of bigs from its root. An empty record has a meaning of its own, the end of the story,
 * so loading and the finished test treat it apart.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/PlayersTask_ProgressionPersistence.h"

#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "Engine/Services/Json.h"

void PlayersTask_ProgressionPersistence::Save(const PlayersTaskProgressionSaveData& record) {
    WriteRecord(Key, record);
    Prefs().Flush();
}

std::optional<PlayersTaskProgressionSaveData> PlayersTask_ProgressionPersistence::TryLoad() {
    auto record = ReadRecord<PlayersTaskProgressionSaveData>(Key);
    // An empty record would restore nothing to play, so it counts as no progression here;
    // IsQuestLineFinished is what tells the end of the story from a first start.
    if (record && record->activeBigs.empty() && record->activeSides.empty())
        return std::nullopt;
    return record;
}

// By its very text: other JSON that happens to read as an empty record must not end the story.
bool PlayersTask_ProgressionPersistence::IsQuestLineFinished() {
    return Prefs().GetString(Key) == ToJson(PlayersTaskProgressionSaveData{});
}

Ref<TaskBunch_Big_So> PlayersTask_ProgressionPersistence::FindBigInGraph(const Ref<TaskBunch_Big_So>& root,
                                                                         std::string_view bigName) {
    for (const Ref<TaskBunch_Big_So>& big : BigsFrom(root))
        if (!bigName.empty() && big->name == bigName)
            return big;
    return nullptr;
}

auto PlayersTask_ProgressionPersistence::FindSideTaskInGraph(const Ref<TaskBunch_Big_So>& root,
                                                             std::string_view taskName) -> SideTask {
    // The first match in the order of the walk wins, and its big is returned as the owner, so task
    // names should be unique across the graph.
    for (const Ref<TaskBunch_Big_So>& big : BigsFrom(root))
        for (const Ref<BaseTask>& task : big->SideTasks)
            if (task && !taskName.empty() && task->name == taskName)
                return {task, big};
    return {};
}
