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

fs::path DraftOf(const fs::path& file) {
    return WithSuffix(file, ".new");
}

void RemoveDraft(const fs::path& file) {
    const fs::path draft = DraftOf(file);
    fs::remove(draft);
    RemoveLog(draft);
}

// A whole new database beside the file, ready to be renamed into its place. One that fails leaves nothing.
fs::path Draft(const fs::path& file, const PreferenceValues& values) {
    RemoveDraft(file);
    try {
        PreferenceDatabase::Create(DraftOf(file), values);
    } catch (...) {
        std::error_code ignored;
        fs::remove(DraftOf(file), ignored);
        throw;
    }
    return DraftOf(file);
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

// Every step can be cut short by a kill, and the next start still finds the player's village: until the spare copy
// is renewed from a save that has opened, it holds all there is.
void SaveFile::Open() {
    // What is left of a draft is never needed: a recovery's draft is the spare copy, which is still there.
    RemoveDraft(file);
    RemoveDraft(lastGood);
    // A first start, or a recovery that was cut short after the damaged file had been set aside.
    if (!fs::exists(file))
        Install(Draft(file, ReadLastGood()), file);
    try {
        database.emplace(file);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage())
            throw;
        Restore();
        database.emplace(file);
    }
    // The game itself never leaves one empty beside a spare copy with rows, but whatever did must not overwrite it.
    if (database->Read().empty()) {
        if (PreferenceValues spare = ReadLastGood(); !spare.empty()) {
            database.reset();
            Install(Draft(file, spare), file);
            database.emplace(file);
        }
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
