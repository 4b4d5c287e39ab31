/*
 * Counts a timer down each frame, adds one unit whenever it runs out, and shows the waiting amount
 * through one of two pop-ups on an icon created as a child. Collecting hands the whole amount to
 * the player's resources, then restarts the timer and empties the count.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker_CollectAnimation.h"

DESCRIBE(Base_ResourceMaker, Component) {
    FIELDS(resourceIconPrefab, iconOffset, enumSo_ResourceType, resourceSprite, GenerationTime, CurrentAmount,
           TargetAmount, playerResources_SO);
    OPERATIONS(GenerateResource, CollectResource);
}

void Base_ResourceMaker::OnCreated() {
    timer = GenerationTime;
    NewInstantiatedIcon_Animation = Instantiate(resourceIconPrefab, &Owner());
    setIconPosition();
    resourceMaker_CollectAnimation = NewInstantiatedIcon_Animation->GetComponent<ResourceMaker_CollectAnimation>();
    resourceMaker_CollectAnimation->base_ResourceMaker = this;
    resourceMaker_CollectAnimation->SetResourceSprite(resourceSprite);
}

// The icon keeps its size however the base is scaled.
void Base_ResourceMaker::setIconPosition() const {
    GameObject& icon = *NewInstantiatedIcon_Animation;
    icon.transform.position += iconOffset;
    // For an icon with a local scale of 1 under a base scaled by 2, the world scale is 2, so the
    // local scale becomes 0.5 and the icon appears at 1.
    icon.transform.scale = 1.0f / icon.WorldScale();
}

void Base_ResourceMaker::OnFrame() {
    UpdateTimer();
    showResources();
}

void Base_ResourceMaker::UpdateTimer() {
    // At the target the timer rests, already reset to a full GenerationTime by the last unit.
    if (CurrentAmount == TargetAmount)
        return;
    timer -= Time::Delta();
    if (timer > 0)
        return;
    // Time overshot is dropped, so one long frame yields a single unit however many periods it
    // spans.
    timer = GenerationTime;
    GenerateResource();
}

void Base_ResourceMaker::showResources() const {
    const bool full = CurrentAmount >= TargetAmount;
    resourceMaker_CollectAnimation->gmWhitePopUp->SetActive(CanCollect() && !full);
    resourceMaker_CollectAnimation->gmRedPopUp->SetActive(CanCollect() && full);
}

void Base_ResourceMaker::GenerateResource() {
    if (CurrentAmount < TargetAmount)
        ++CurrentAmount;
}

void Base_ResourceMaker::CollectResource() {
    playerResources_SO->IncreaseAmount(enumSo_ResourceType, CurrentAmount);
    timer = GenerationTime;
    resourceMaker_CollectAnimation->PlayCollectAnimation();
    // The text needs the collected amount, so the count may be cleared only after this.
    resourceMaker_CollectAnimation->SetText(CurrentAmount);
    CurrentAmount = 0;
}
