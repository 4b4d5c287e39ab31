/*
 * Shows a panel at start-up and lets Agreed complete once it is accepted or given up. OnCreated
 * starts the load without waiting for it; Present binds the button, and Agreed polls the flags
 * that these steps set. Accept is the flag that lets start-up go on. Each way to settle the notice
 * sets it and then calls FinishNotice, which schedules the destruction of the object once.
 */
#include "GamePlay/Shared/GeneralManagers/GeneralManager_InProductionNotice.h"

#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/Shared/AssetLoader/LoadAsset_Addressable.h"

DESCRIBE(GeneralManager_InProductionNotice, Component) {
    FIELDS(soCommand_PlayerPrefs, panel_AssetReference, loadTimeoutSeconds);
}

namespace {

// Its presence is what counts; the stored value is not read.
constexpr std::string_view SaveKey = "InProductionNotice";
constexpr float DestroyDelay = 5;

using enum Log::Level;

template <class... Args>
void Note(Log::Level level, fmt::format_string<Args...> format, Args&&... args) {
    const std::string message = fmt::format(format, std::forward<Args>(args)...);
    Log::Write(level, fmt::format("[ProductionNotice][{:.2f}s] {}", Time::RealElapsed(), message));
}

void Release(const Ref<GameObject>& instance) {
    if (instance)
        LoadAsset_Addressable::ReleaseInstance(instance);
    else
        Note(Info, "Release skipped: instance is null.");
}

} // namespace

void GeneralManager_InProductionNotice::OnCreated() {
    if (!soCommand_PlayerPrefs)
        return FailOpen("The SoCommand_PlayerPrefs reference is missing.");
    // An earlier acceptance settles the gate before any panel is loaded.
    if (soCommand_PlayerPrefs->HasKey(SaveKey)) {
        Note(Info, "Notice already accepted. Panel will not load.");
        Accept = true;
        return FinishNotice();
    }
    if (!panel_AssetReference)
        return FailOpen("The panel has no address.");
    Note(Info, "Loading the panel '{}'.", panel_AssetReference.key);
    // Not awaited, so nobody up the call chain would see an exception; the coroutine catches its
    // own.
    SpawnPanelAsync();
}

Task<> GeneralManager_InProductionNotice::SpawnPanelAsync() {
    const double start = Time::RealElapsed();
    Note(Info, "SpawnPanelAsync started.");
    try {
        Note(Info, "Calling InstantiateAsync...");
        const auto panel = co_await LoadAsset_Addressable::InstantiateAsync(panel_AssetReference, &Owner());
        Note(Info, "InstantiateAsync completed after {:.2f}s. InstanceNull={}", Time::RealElapsed() - start, !panel);
        // Inside the try, so that a failure while binding the button opens the gate just as a
        // failed load does.
        Present(panel);
    } catch (const std::exception& error) {
        Note(Error, "Exception during panel loading or setup. {}", error.what());
        FailOpen("Panel loading/setup threw an exception.");
    }
}

void GeneralManager_InProductionNotice::Present(const Ref<GameObject>& panel) {
    // With a timeout of 10 seconds, a panel that arrives after 12 finds the gate given up but its
    // object still there, and is released here.
    if (ignoreLateResult || finishScheduled) {
        Note(Warning, "Load completed after startup had moved on. Releasing the late instance without displaying it.");
        return Release(panel);
    }
    if (!panel)
        return FailOpen("InstantiateAsync returned null.");

    Note(Info, "Panel '{}' made. Active={}", panel->name, panel->IsActive());
    // Kept before the button is looked for, so that FailOpen can release a panel that has none.
    spawnedPanel = panel;
    // An inactive panel counts as one without a button, as the player could not press it.
    noticeButton = panel->IsActive() ? panel->GetComponentInChildren<Button>() : nullptr;
    if (!noticeButton)
        return FailOpen(
            "No active button was found. Check the panel's template, its hierarchy and what is active in it.");
    noticeButton->Clicked.Add(this, &GeneralManager_InProductionNotice::OnNoticeAccepted);
    panelReady = true;
    Note(Info, "Panel ready. Button='{}'. Waiting for user acceptance.", noticeButton->Owner().name);
}

// Waits in two stages: for the panel, up to the time limit, and then for the player, without one.
// A failure during the first stage sets Accept and ends it early.
Task<> GeneralManager_InProductionNotice::Agreed() {
    Note(Info, "Agreed() entered. Accept={}, PanelReady={}", Accept, panelReady);
    if (Accept) {
        Note(Info, "Agreed() returning immediately: Accept is already true.");
        co_return;
    }

    float elapsed = 0;
    // Adds up real frame times, so a changed time scale does not stretch the limit.
    for (; !panelReady && !Accept && elapsed < loadTimeoutSeconds; elapsed += Time::RealDelta())
        co_await NextFrame();
    Note(Info, "Panel loading wait ended. Elapsed={:.2f}s, PanelReady={}, Accept={}", elapsed, panelReady, Accept);
    // A panel that became ready in the very frame the limit ran out still counts.
    if (!panelReady && !Accept) {
        Note(Error,
             "PANEL LOAD TIMEOUT after {:.2f}s. Startup continues without the notice; check how its panel loads.",
             elapsed);
        co_return GiveUp();
    }

    Note(Info, "Panel is ready. Waiting for the player's button click.");
    while (!Accept)
        co_await NextFrame();
    Note(Info, "Agreed() completed. Accept=true.");
}

void GeneralManager_InProductionNotice::OnNoticeAccepted() {
    Note(Info, "Button click received. Accept={}, ClickHandled={}", Accept, clickHandled);
    if (clickHandled || Accept)
        return Note(Warning, "Duplicate or unnecessary button click ignored.");
    clickHandled = true;
    Note(Info, "Saving the key '{}'.", SaveKey);
    // Saved before Accept lets start-up continue.
    soCommand_PlayerPrefs->Save(SaveKey, "1");
    Note(Info, "The key is saved.");
    Accept = true;
    Note(Info, "Notice accepted for this session. Releasing panel and scheduling object destruction.");
    ReleasePanel();
    FinishNotice();
}

void GeneralManager_InProductionNotice::FailOpen(std::string_view reason) {
    Note(Error, "FAIL-OPEN: {} Setting Accept=true so startup can continue.", reason);
    GiveUp();
}

// Opens the gate without saving the key, so the notice is tried again at the next launch.
void GeneralManager_InProductionNotice::GiveUp() {
    ignoreLateResult = true;
    Accept = true;
    ReleasePanel();
    FinishNotice();
}

void GeneralManager_InProductionNotice::FinishNotice() {
    // The exchange returns the old value: the first call gets false and goes on, later ones get
    // true and stop here.
    if (std::exchange(finishScheduled, true))
        return Note(Info, "FinishNotice ignored: destruction already scheduled.");
    Note(Info, "The gate's object will be destroyed in {:.1f}s. Accept={}, PanelReady={}", DestroyDelay, Accept,
         panelReady);
    // The delay keeps the object alive while Agreed, which looks once a frame, notices Accept and
    // completes.
    Owner().DestroyAfter(DestroyDelay);
}

void GeneralManager_InProductionNotice::OnDestroyed() {
    Note(Info, "The gate is destroyed. Accept={}, PanelReady={}, FinishScheduled={}", Accept, panelReady,
         finishScheduled);
    ignoreLateResult = true;
    // Matters when the object goes before the notice is settled; after that there is nothing left
    // to release.
    ReleasePanel();
}

// Can be called repeatedly: each reference is emptied as it is taken, so a second call finds
// nothing. The listener goes before the panel that holds the button.
void GeneralManager_InProductionNotice::ReleasePanel() {
    if (const auto button = std::exchange(noticeButton, nullptr)) {
        Note(Info, "Removing button listener from '{}'.", button->Owner().name);
        button->Clicked.RemoveAll(this);
    }
    panelReady = false;
    if (const auto panel = std::exchange(spawnedPanel, nullptr)) {
        Note(Info, "Releasing panel instance '{}'.", panel->name);
        Release(panel);
    }
}
