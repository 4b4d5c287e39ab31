#include "GamePlay/Shared/Dialogue/Dialogue_SaveLoad.h"

#include "DataAssets/BaseBuilding/Dialogue/SharedDilogueSettings.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Dialogue_SaveLoad, Component) {
    FIELDS(sharedDilogueSettings, soCommand_PlayerPrefs);
}

void Dialogue_SaveLoad::OnCreated() {
    savedDepartures = sharedDilogueSettings->Departures();
    restoring = soCommand_PlayerPrefs->Load_DialogueSettings();
}

void Dialogue_SaveLoad::OnAfterFrame() {
    // Until the restore is over, the saved queue is the only whole one.
    if (restoring.IsRunning() || sharedDilogueSettings->Changes() == writtenChanges)
        return;
    writtenChanges = sharedDilogueSettings->Changes();
    // One that has been read goes to the disk at once, as nothing else may flush for minutes.
    if (std::exchange(savedDepartures, sharedDilogueSettings->Departures()) != sharedDilogueSettings->Departures())
        Save();
    else
        soCommand_PlayerPrefs->Write_DialogueSettings(sharedDilogueSettings->GetQueue());
}

void Dialogue_SaveLoad::OnPaused(bool paused) {
    if (paused)
        Save();
}

void Dialogue_SaveLoad::Save() const {
    // Until the restore is over, the saved queue is the only whole one.
    if (!restoring.IsRunning())
        soCommand_PlayerPrefs->Save_DialogueSettings(sharedDilogueSettings->GetQueue());
}
