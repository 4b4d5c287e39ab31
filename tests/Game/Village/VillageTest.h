/*
 * Starts the game in the scene BareVillage and gives village tests short ways to select bases, pay
 * for upgrades and read resources and the camera. Open has to come before the other helpers: it
 * waits half a second and then hands the objects below Interface to the shared panel command.
 * Restart ends in Open again, so the panels point at the objects found after it. Amounts live in
 * the shared PlayerResources_SO, so what Own sets is what Owned reads.
 */
#pragma once

#include <gtest/gtest.h>

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Render/Camera.h"
#include "Engine/Services/Preferences.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Upgrade.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"
#include "playtest/Playtest.h"

// Plays in the village with no interface to speak of.
class VillageTest : public testing::Test {
protected:
    VillageTest() { game.firstScene = "BareVillage"; }

    // Waits for the bases and the lock, also after a restart.
    void Open() {
        game.Wait(0.5);
        SoCommand_UiPanels& panels = *Shared<SoCommand_UiPanels>();
        const Ref<GameObject> interface = Scene::FindNamed("Interface");
        panels.ShowCosItemPanel = interface->Child("Decorations");
        panels.AlertPanel_Resources_NotEnoughResource = interface->Child("NotEnough");
        panels.showCosPanel = panels.CosParent = interface->Child("Slots");
        panels.ShowItemPanel = panels.ItemParent = interface->Child("Items");
        panels.Button_BuyItem = interface->Child("Buy");
        panels.Button_ApplyItem = interface->Child("Apply");
    }
    void Restart() {
        game.Restart();
        Open();
    }

    // Takes the object's name below Bases, while Selected gives the container's BaseName; a test
    // that compares the two relies on their being equal.
    static Ref<Base_DataContainer> Base(const std::string& name) {
        return Scene::FindNamed("Bases/" + name)->GetComponentInChildren<Base_DataContainer>();
    }
    static bool Select(const std::string& name) { return Base(name)->GetComponent<Base_Selectable>()->BaseSelected(); }
    // Gives an empty string while no base is selected.
    static std::string Selected() {
        const Ref<Base_DataContainer> base = Shared<SoCommand_BaseSelected>()->Base_DataContainer;
        return base ? base->BaseName : "";
    }
    // With exactly its price in hand.
    void Upgrade(const std::string& name) {
        // Own sets an amount instead of adding to it, so earlier holdings of these kinds are
        // overwritten and other kinds stay.
        for (const ResourceTypeAndAmount& line : Base(name)->UpgrateCost)
            Own(line.enumSo_ResourceType->name, line.Amount);
        // A failed ASSERT_TRUE leaves only this function, so the calling test would go on.
        ASSERT_TRUE(Base(name)->GetComponent<Base_Upgrade>()->UpgradeBase());
        game.Wait(0.2);
    }

    static void Own(std::string_view kind, int amount) { Shared<PlayerResources_SO>()->SetAmount(Kind(kind), amount); }
    static int Owned(std::string_view kind) { return Shared<PlayerResources_SO>()->NewGetAmount(Kind(kind)); }
    static bool IsOn(std::string_view path) { return static_cast<bool>(Scene::FindNamed(path)); }

    static Vec2 CameraAt() { return Camera::Main()->Owner().WorldPosition(); }
    static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreenPoint(world); }
    static Vec2 OnScreen(const std::string& base) { return OnScreen(Base(base)->Owner().WorldPosition()); }

    Playtest game;

private:
    static Ref<EnumSo_ResourceType> Kind(std::string_view name) { return Assets().Find<EnumSo_ResourceType>(name); }
};
