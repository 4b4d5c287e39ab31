#pragma once

#include <filesystem>
#include <optional>

#include "Platform/Save/FolderLock.h"
#include "Platform/Save/PreferenceDatabase.h"

// save.db in the data folder. Each good start copies it to save.db.last-good. One that is damaged is set aside as
// save.db.damaged-<time>, and that copy takes its place, as it does when save.db is missing or empty. A kill at any
// step of this leaves a folder from which the next start does the same.
class SaveFile : public PreferenceStore {
public:
    // Throws, with a message for the player, when another game is using the folder or the system denies the file.
    explicit SaveFile(const std::filesystem::path& folder);

    PreferenceValues Read() override { return database->Read(); }
    void Write(const PreferenceChanges& changes) override { database->Write(changes); }

private:
    void Open();
    void Restore();
    PreferenceValues ReadLastGood() const;
    void KeepAsLastGood();

    FolderLock lock;
    std::filesystem::path file;
    std::filesystem::path lastGood;
    std::optional<PreferenceDatabase> database;
};
