/*
 * Holds an exclusive lock on the folder itself, through a descriptor that stays open as long as
 * the object lives.
 */
#include "Platform/Save/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    // A failure here does not throw yet: the open below decides, and this error, if any, explains
    // it better than errno.
    std::filesystem::create_directories(folder, error);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(error ? error.value() : errno, std::generic_category(),
                                fmt::format("The data folder {} cannot be used", folder.string()));

    // On a file system without locks the game plays unguarded.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws.
        close(descriptor);
        throw std::runtime_error(fmt::format("The game is already running with the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}
