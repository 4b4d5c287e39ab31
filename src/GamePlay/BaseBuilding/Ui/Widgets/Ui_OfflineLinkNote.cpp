/*
 * Shows a note for a set time while links cannot be opened.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_OfflineLinkNote.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Core/Service.h"
#include "Engine/Services/LinkOpener.h"

DESCRIBE(Ui_OfflineLinkNote, Component) {
    FIELDS(note, seconds);
    OPERATIONS(Show);
}

void Ui_OfflineLinkNote::Show() {
    if (Service<LinkOpener>().OpensLinks())
        return;
    // Ends the earlier wait, so that a second press gets the full time and the first cannot hide
    // the note early.
    showing.Stop();
    showing = ShowFor();
}

void Ui_OfflineLinkNote::OnEnabled() {
    note->SetActive(false);
}

Routine Ui_OfflineLinkNote::ShowFor() {
    note->SetActive(true);
    co_await RealSeconds(seconds);
    note->SetActive(false);
}
