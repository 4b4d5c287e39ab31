#include "Platform/Save/PreferenceDatabase.h"

#include <sqlite3.h>

#include "Engine/Core/Math.h"

namespace {

void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseError(result, sqlite3_errmsg(connection));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        sqlite3_stmt* prepared = nullptr;
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
        statement.reset(prepared);
    }

    void Run(const auto&... parameters) {
        int index = 0;
        (Check(connection, Bind(++index, parameters)), ...);
        NextRow();
        sqlite3_reset(statement.get());
    }

    bool NextRow() {
        const int result = sqlite3_step(statement.get());
        Check(connection, result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
    }

    // Nothing for a kind of value that the game never writes.
    std::optional<PreferenceValue> Value(int column) const {
        switch (sqlite3_column_type(statement.get(), column)) {
        case SQLITE_INTEGER:
            return SaturateToInt(sqlite3_column_int64(statement.get(), column));
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(statement.get(), column));
        case SQLITE_TEXT:
            return Text(column);
        default:
            return std::nullopt;
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(statement.get(), index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(statement.get(), index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* connection;
    Handle<sqlite3_stmt, sqlite3_finalize> statement;
};

} // namespace

bool DatabaseError::IsDamage() const {
    // The plain error is what a file without the table gives.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

void PreferenceDatabase::Create(const std::filesystem::path& file, const PreferenceValues& values) {
    PreferenceDatabase database;
    database.Connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Nobody uses the file until it is whole, so it needs no journal on the disk.
    database.Execute("PRAGMA journal_mode = MEMORY; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    database.Write({values.begin(), values.end()});
    database.Execute("PRAGMA journal_mode = WAL");
}

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file) {
    const auto open = [&](const char* locking) {
        Connect(file, SQLITE_OPEN_READWRITE);
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Execute(locking);
        Verify();
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    };
    try {
        open("PRAGMA locking_mode = NORMAL");
    } catch (const DatabaseError& error) {
        if (error.IsDamage())
            throw;
        // Sharing the file with other readers needs an index on the disk, for which a full disk has no room.
        open("PRAGMA locking_mode = EXCLUSIVE");
    }
    // A write is one append to the log and never waits for the disk. A killed game loses nothing that it wrote; a
    // power cut may lose the last few writes, each as a whole.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

PreferenceValues PreferenceDatabase::Read() {
    PreferenceValues values;
    Statement rows(connection.get(), "SELECT key, value FROM prefs");
    while (rows.NextRow())
        if (std::optional<PreferenceValue> value = rows.Value(1))
            values.emplace(rows.Text(0), std::move(*value));
    return values;
}

void PreferenceDatabase::Write(const PreferenceChanges& changes) {
    try {
        Execute("BEGIN IMMEDIATE");
        Statement put(connection.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)");
        Statement erase(connection.get(), "DELETE FROM prefs WHERE key = ?");
        for (const auto& [key, change] : changes) {
            if (change)
                std::visit([&](const auto& value) { put.Run(key, value); }, *change);
            else
                erase.Run(key);
        }
        Execute("COMMIT");
    } catch (const DatabaseError& error) {
        // Some failures have already rolled back, so this one's result says nothing.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if ((error.code & 0xff) == SQLITE_FULL)
            throw PreferenceStoreFull(error.what());
        throw;
    }
}

void PreferenceDatabase::Close(sqlite3* connection) {
    sqlite3_close(connection);
}

void PreferenceDatabase::Connect(const std::filesystem::path& file, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    Check(opened, result);
}

void PreferenceDatabase::Verify() {
    Statement verdict(connection.get(), "PRAGMA integrity_check(1)");
    if (verdict.NextRow() && verdict.Text(0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
    Statement(connection.get(), "SELECT key, value FROM prefs").NextRow();
}

void PreferenceDatabase::Execute(const char* sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}
