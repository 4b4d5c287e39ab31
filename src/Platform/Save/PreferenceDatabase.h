#pragma once

#include <filesystem>
#include <stdexcept>

#include "Engine/Core/Handle.h"
#include "Engine/Services/PreferenceStore.h"

struct sqlite3;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    // The file's content is at fault, and not the disk or the system.
    bool IsDamage() const;

    int code;
};

// One SQLite file with the table prefs(key, value). Every operation throws DatabaseError, but a write that finds the
// disk full throws PreferenceStoreFull.
class PreferenceDatabase : public PreferenceStore {
public:
    // The file must not exist yet.
    static void Create(const std::filesystem::path& file, const PreferenceValues& values);

    // Checks the whole file, and changes nothing in one that is damaged.
    explicit PreferenceDatabase(const std::filesystem::path& file);

    PreferenceValues Read() override;
    void Write(const PreferenceChanges& changes) override;

private:
    static void Close(sqlite3* connection);

    PreferenceDatabase() = default;
    void Connect(const std::filesystem::path& file, int flags);
    void Verify();
    void Execute(const char* sql);

    Handle<sqlite3, Close> connection;
};
