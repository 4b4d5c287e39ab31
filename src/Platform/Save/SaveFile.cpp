#include "Platform/Save/SaveFile.h"

#include <ctime>

#include <fmt/chrono.h>

#include "Engine/Core/Log.h"

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

// SQLite would apply the log of an earlier file to a new one of the same name.
void RemoveLog(const fs::path& file) {
    fs::remove(WithSuffix(file, "-wal"));
    fs::remove(WithSuffix(file, "-shm"));
}

// A whole new database beside the file, ready to be renamed into its place.
fs::path Draft(const fs::path& file, const PreferenceValues& values) {
    fs::path draft = WithSuffix(file, ".new");
    fs::remove(draft);
    RemoveLog(draft);
    PreferenceDatabase::Create(draft, values);
    return draft;
}

void Install(const fs::path& draft, const fs::path& file) {
    RemoveLog(file);
    fs::rename(draft, file);
}

void SetAside(const fs::path& file) {
    const std::string stamp = fmt::format(".damaged-{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::time(nullptr)));
    fs::path aside = WithSuffix(file, stamp);
    for (int number = 2; fs::exists(aside); ++number)
        aside = WithSuffix(file, fmt::format("{}-{}", stamp, number));

    if (const fs::path log = WithSuffix(file, "-wal"); fs::exists(log) && !fs::is_empty(log))
        fs::rename(log, WithSuffix(aside, "-wal"));
    fs::rename(file, aside);
    Log::Error("{} is damaged and has been set aside as {}", file.string(), aside.filename().string());
}

} // namespace

SaveFile::SaveFile(const fs::path& folder)
    : lock(folder), file(folder / "save.db"), lastGood(WithSuffix(file, ".last-good")) {
    try {
        Open();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("The save file {} cannot be opened: {}", file.string(), error.what()));
    }
}

void SaveFile::Open() {
    if (!fs::exists(file))
        Install(Draft(file, {}), file);
    try {
        database.emplace(file);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage())
            throw;
        Restore();
        database.emplace(file);
    }
    KeepAsLastGood();
}

void SaveFile::Restore() {
    // Drafted first: if that fails, the next start finds everything as it was.
    const fs::path draft = Draft(file, ReadLastGood());
    SetAside(file);
    Install(draft, file);
}

PreferenceValues SaveFile::ReadLastGood() const {
    if (!fs::exists(lastGood))
        return {};
    try {
        return PreferenceDatabase(lastGood).Read();
    } catch (const DatabaseError& error) {
        if (!error.IsDamage())
            throw;
        SetAside(lastGood);
        return {};
    }
}

void SaveFile::KeepAsLastGood() {
    try {
        Install(Draft(lastGood, Read()), lastGood);
    } catch (const std::runtime_error& error) {
        Log::Warning("The spare copy of the save file could not be renewed: {}", error.what());
    }
}
