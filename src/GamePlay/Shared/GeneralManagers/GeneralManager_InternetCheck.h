#pragma once

#include "Engine/Prelude.h"

// Holds start-up until a request to the check address succeeds. While none has, a panel offers to try again or to quit.
class GeneralManager_InternetCheck : public Component {
public:
    // The panel, whose root carries Ui_InternetCheck.
    Address assetReference;
    // The launch settings may name another.
    std::string realInternetCheckUrl = "https://example.com/";
    // Rounded up to whole seconds.
    float realInternetCheckTimeout = 5;

    // As a press of try again begins and ends its check.
    Event<bool> CheckingChanged;

    // Callers that find the panel up share its wait.
    Task<> WaitForInternetAsync();

    // Whether the device has a connection at all. Sends nothing.
    bool IsInternetAvailable() const;
    // An error is logged, and counts as offline like any other failure.
    Task<bool> IsInternetReallyAvailableAsync();

    // False when no panel with working buttons can be made.
    Task<bool> ShowInternetCheckPanel();
    void HideInternetCheckPanel();

    // Ignored while the last press is still being answered.
    Task<> OnTryAgainClickedPublic();
    void closeGame();

private:
    const std::string& CheckUrl() const;
    Task<> KeepCheckingUnasked();

    Ref<GameObject> spawnedPanel;
    // Fired by the check that ends the wait.
    Signal internetCompletionSource;
    bool isWaiting = false;
    bool isChecking = false;
};
