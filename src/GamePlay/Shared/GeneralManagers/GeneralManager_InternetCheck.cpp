/*
 * Lets start-up pass once a HEAD request succeeds. WaitForInternetAsync checks first, and on
 * failure opens a panel and waits on a signal. Two things can fire that signal: a successful press
 * of try again, or, where no panel could be made, a check repeated on a timer. All checks go
 * through IsInternetReallyAvailableAsync, which turns standard exceptions into a plain false.
 */
#include "GamePlay/Shared/GeneralManagers/GeneralManager_InternetCheck.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Services/Application.h"
#include "Engine/Services/LaunchSettings.h"
#include "Engine/Services/Network.h"
#include "GamePlay/Shared/AssetLoader/LoadAsset_Addressable.h"
#include "GamePlay/Shared/UiInternetCheck/Ui_InternetCheck.h"

DESCRIBE(GeneralManager_InternetCheck, Component) {
    FIELDS(assetReference, realInternetCheckUrl, realInternetCheckTimeout);
}

namespace {

// Without a panel nobody can press try again, so the gate does.
constexpr float SecondsBetweenUnaskedChecks = 5;

} // namespace

Task<> GeneralManager_InternetCheck::WaitForInternetAsync() {
    // A caller that comes during a wait skips its own check and joins that wait below.
    if (!isWaiting && co_await IsInternetReallyAvailableAsync())
        co_return;
    // Tested again after the check, as two callers may both have found the device offline
    // meanwhile. The first opens the panel, the second just waits.
    if (!std::exchange(isWaiting, true)) {
        internetCompletionSource = Signal();
        // Not awaited: the repeated check runs beside this coroutine and ends the wait through the
        // signal.
        if (!co_await ShowInternetCheckPanel())
            KeepCheckingUnasked();
    }
    // Awaits a copy, because the member is replaced when a new wait begins.
    co_await Signal(internetCompletionSource);
    isWaiting = false;
}

Task<> GeneralManager_InternetCheck::KeepCheckingUnasked() {
    // Pauses before the first check too, since one has just failed.
    do
        co_await RealSeconds(SecondsBetweenUnaskedChecks);
    while (!co_await IsInternetReallyAvailableAsync());
    internetCompletionSource.Fire();
}

const std::string& GeneralManager_InternetCheck::CheckUrl() const {
    const std::string& configured = Service<LaunchSettings>().checkUrl;
    return configured.empty() ? realInternetCheckUrl : configured;
}

bool GeneralManager_InternetCheck::IsInternetAvailable() const {
    return Service<Network>().IsReachable(CheckUrl());
}

Task<bool> GeneralManager_InternetCheck::IsInternetReallyAvailableAsync() {
    try {
        // Spares the request, and its timeout, when there is no connection to send it over.
        if (!IsInternetAvailable())
            co_return false;
        // A setting of 2.1 becomes 3 seconds, and 0.5 becomes 1.
        const auto timeout =
            std::chrono::ceil<std::chrono::seconds>(std::chrono::duration<float>(realInternetCheckTimeout));
        const auto request = Service<Network>().Head(CheckUrl(), timeout);
        while (request->Poll() == HeadRequest::Status::Pending)
            co_await NextFrame();
        co_return request->Poll() == HeadRequest::Status::Succeeded;
    } catch (const std::exception& error) {
        Log::Error("Internet check failed: {}", error.what());
        co_return false;
    }
}

Task<bool> GeneralManager_InternetCheck::ShowInternetCheckPanel() {
    if (spawnedPanel)
        co_return true;
    try {
        spawnedPanel = co_await LoadAsset_Addressable::InstantiateAsync(assetReference, &Owner());
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    // A failed load and a panel without Ui_InternetCheck end the same way, in the error below.
    if (auto* buttons = spawnedPanel ? spawnedPanel->Peek<Ui_InternetCheck>() : nullptr) {
        buttons->initialized(*this);
        co_return true;
    }
    Log::Error("InternetCheck panel failed to instantiate!");
    // Clears the reference as well; left set, it would make the next call report a working panel.
    HideInternetCheckPanel();
    co_return false;
}

void GeneralManager_InternetCheck::HideInternetCheckPanel() {
    LoadAsset_Addressable::ReleaseInstance(std::exchange(spawnedPanel, nullptr));
}

Task<> GeneralManager_InternetCheck::OnTryAgainClickedPublic() {
    if (std::exchange(isChecking, true))
        co_return;
    CheckingChanged.Raise(true);
    const bool isOnline = co_await IsInternetReallyAvailableAsync();
    // Reset before the event, so a handler that reacts with a new press is not ignored.
    isChecking = false;
    CheckingChanged.Raise(false);
    if (!isOnline)
        co_return;
    internetCompletionSource.Fire();
    HideInternetCheckPanel();
}

void GeneralManager_InternetCheck::closeGame() {
    Service<Application>().Quit();
}
