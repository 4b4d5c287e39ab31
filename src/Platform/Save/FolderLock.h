#pragma once

#include <filesystem>

// Keeps a data folder for one game. The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    // Makes the folder if need be. Throws, with a message for the player, when another game holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};
