/*
 * Decides whether the player has done what a dialogue page waits for. Three of the conditions look
 * at the state of things when IsCompleted is called, or at nothing at all, and run VantorEvent if
 * they are met. Condition_StartPlantion instead listens from the time it is loaded and remembers
 * what it heard.
 */
#include "DataAssets/BaseBuilding/Dialogue/TutorialConditions.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_Dock_ButtonIsPressed.h"

DESCRIBE(TutorialCondition_BaseClass, Asset) {
    FIELDS(VantorEvent);
}
DESCRIBE(Condition_BaseSelected, TutorialCondition_BaseClass) {
    FIELDS(baseName, soCommand_BaseSelected);
}
DESCRIBE(Condition_HitDockMenuButton, TutorialCondition_BaseClass) {
    FIELDS(soCommand_UiPanels, soCommand_Player, playertask, inventory, wordGame, shop);
}
DESCRIBE(Condition_Null, TutorialCondition_BaseClass) {}
DESCRIBE(Condition_StartPlantion, TutorialCondition_BaseClass) {
    FIELDS(eventSo_RsourcemakerProducingStarted, enumSo_ResourceType);
}

// This is more than a question: each call that finds the right base selected runs the callbacks
// again. With nothing selected the condition is not met.
bool Condition_BaseSelected::IsCompleted() {
    const Ref<Base_DataContainer>& selected = soCommand_BaseSelected->Base_DataContainer;
    if (!selected || selected->BaseName != baseName)
        return false;
    Log::Info("IsCompleted()");
    VantorEvent.Invoke();
    return true;
}

bool Condition_HitDockMenuButton::IsCompleted() {
    // The order of the rows must match the parameters of SetAllowedDockMenuButtons, because the
    // row's index picks the button that stays allowed.
    const struct {
        std::string_view name;
        bool counts;
        Ref<GameObject> object;
    } buttons[] = {{"PlayerTask", playertask, soCommand_UiPanels->Dock_TasksButton},
                   {"Inventory", inventory, soCommand_UiPanels->Dock_InventoryButton},
                   {"WordGame", wordGame, soCommand_UiPanels->Dock_WordGameButton},
                   {"Shop", shop, soCommand_UiPanels->Dock_ShopButton}};

    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto& [buttonName, counts, object] = buttons[i];
        // Skipped before the object is touched, so only the chosen buttons need a
        // Ui_Dock_ButtonIsPressed.
        if (!counts)
            continue;
        const bool pressed = object->GetComponent<Ui_Dock_ButtonIsPressed>()->IsPressed;
        Log::Info("[Condition_HitDockMenuButton] {} button IsPressed: {}", buttonName, pressed ? "True" : "False");
        if (!pressed)
            continue;
        Log::Info("[Condition_HitDockMenuButton] {} condition completed.", buttonName);
        // If Inventory was pressed, i is 1 and the call gets false, true, false, false. When two
        // chosen buttons are pressed, the earlier row wins. The restriction is set before the
        // callbacks run, so they can still change it.
        soCommand_Player->SetAllowedDockMenuButtons(i == 0, i == 1, i == 2, i == 3);
        VantorEvent.Invoke();
        return true;
    }
    Log::Info("[Condition_HitDockMenuButton] No condition completed. Returning false.");
    return false;
}

bool Condition_Null::IsCompleted() {
    VantorEvent.Invoke();
    Log::Info("IsCompleted() ");
    return true;
}

void Condition_StartPlantion::OnLoaded() {
    eventSo_RsourcemakerProducingStarted->OnStarted.Add(this, [this](const ResourceMakerProducingEventData& started) {
        // Once true, check stays true: a later start of another kind does not clear it.
        check |= started.ResourceType == enumSo_ResourceType;
    });
}
