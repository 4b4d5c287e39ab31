#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;
class PlayerResources_SO;
class ResourceMaker_CollectAnimation;
class Sprite;

// The older generator, which fills by itself on game time and saves nothing. Its icon's button collects.
class Base_ResourceMaker : public Component {
public:
    Ref<GameObject> resourceIconPrefab;
    Vec2 iconOffset{0};
    Ref<EnumSo_ResourceType> enumSo_ResourceType;
    Ref<Sprite> resourceSprite;
    // Seconds for each unit.
    float GenerationTime = 0;
    int CurrentAmount = 0;
    // The most that may wait.
    int TargetAmount = 0;
    Ref<PlayerResources_SO> playerResources_SO;

    void GenerateResource();
    bool CanCollect() const { return CurrentAmount > 0; }
    // Takes everything, whether or not the storeroom has room.
    void CollectResource();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void setIconPosition() const;
    void UpdateTimer();
    void showResources() const;

    Ref<GameObject> NewInstantiatedIcon_Animation;
    Ref<ResourceMaker_CollectAnimation> resourceMaker_CollectAnimation;
    float timer = 0;
};
