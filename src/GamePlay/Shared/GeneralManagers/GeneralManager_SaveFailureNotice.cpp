/*
 * Shows the text for a save failure, whether it is heard on the event or already standing when the
 * component is enabled.
 */
#include "GamePlay/Shared/GeneralManagers/GeneralManager_SaveFailureNotice.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Ui/Text.h"

DESCRIBE(GeneralManager_SaveFailureNotice, Component) {
    FIELDS(notice, message, diskFullText, otherFailureText);
}

void GeneralManager_SaveFailureNotice::OnEnabled() {
    Listen(Prefs().Failed, &GeneralManager_SaveFailureNotice::Tell);
    // A save may have failed before this was there to hear it.
    if (const std::optional<SaveFailure> failure = Prefs().Failure())
        Tell(*failure);
}

void GeneralManager_SaveFailureNotice::Tell(SaveFailure failure) {
    // Set before the notice appears. Any failure other than DiskFull gets the general text.
    message->SetText(failure == SaveFailure::DiskFull ? diskFullText : otherFailureText);
    notice->SetActive(true);
}
