#pragma once

class BaseTask;

enum class E_TaskTab { Main, Building, DailyAndSide };

// An upgrade is on the Building tab as well as on that of its type. The type Event has no tab.
bool BelongsToTab(const BaseTask& task, E_TaskTab tab);
