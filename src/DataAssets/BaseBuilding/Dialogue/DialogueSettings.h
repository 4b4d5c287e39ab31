#pragma once

#include "DataAssets/BaseBuilding/Dialogue/DialougeSettings_BaseClass.h"

class BaseTask;
class Base_DataContainer;
class Item_DataContainer;
class TaskBunch_Big_So;

// The kinds of story dialogue. Each says whether what a trigger has just heard is what it is about.

class DialogueSetting_ItemPurchased_So : public DialougeSettings_BaseClass {
public:
    // When empty, any item that is bought for that level of that base.
    std::string ItemName;
    int BaseLevel = 0;
    std::string BaseName;

    bool IsAbout(const Ref<Item_DataContainer>& item) const;
};

class DialogueSetting_UpgradeBase_So : public DialougeSettings_BaseClass {
public:
    std::string BaseName;
    // The level that is reached.
    int BaseLevel = 0;

    bool IsAbout(const Ref<Base_DataContainer>& base) const;
};

class DialogueSetting_WordGameLevel_So : public DialougeSettings_BaseClass {
public:
    // How many levels have been won.
    int TargetLevel = 0;

    bool IsAbout(int level) const { return level == TargetLevel; }
};

class DialogueSetting_Big_So : public DialougeSettings_BaseClass {
public:
    Ref<TaskBunch_Big_So> _TaskBunch_Big_So;

    bool IsAbout(const Ref<TaskBunch_Big_So>& bunch) const { return bunch == _TaskBunch_Big_So; }
};

class DialogueSetting_Task_So : public DialougeSettings_BaseClass {
public:
    Ref<BaseTask> _BaseTask;

    bool IsAbout(const Ref<BaseTask>& task) const { return task == _BaseTask; }
};
