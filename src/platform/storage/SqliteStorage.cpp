#include "platform/storage/SqliteStorage.h"

#include <cerrno>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;

class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(sqlite3& database)
        : std::runtime_error(sqlite3_errmsg(&database)), _code(sqlite3_errcode(&database)) {}

    /// The file's content is at fault, rather than the disk or the folder's rights.
    bool IsDamage() const { return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB || _code == SQLITE_ERROR; }

private:
    int _code;
};

void Execute(sqlite3& database, const char* sql) {
    if (sqlite3_exec(&database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw SqliteError(database);
}

class Statement {
public:
    Statement(sqlite3& database, const char* sql) : _database(database) {
        if (sqlite3_prepare_v2(&database, sql, -1, &_statement, nullptr) != SQLITE_OK) throw SqliteError(database);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    void Bind(int index, int value) { sqlite3_bind_int(_statement, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(_statement, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text(_statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    /// True while there is a row.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(_database);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
    }

    StoredValue Value(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(_statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_statement, column));
            default: return Text(column);
        }
    }

private:
    sqlite3& _database;
    sqlite3_stmt* _statement = nullptr;
};

auto Connect(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    if (!connection) throw std::bad_alloc();
    if (result != SQLITE_OK) throw SqliteError(*connection);
    // With this the write-ahead log needs no shared-memory file, which a full disk could not give it.
    Execute(*connection, "PRAGMA locking_mode = EXCLUSIVE");
    return connection;
}

StoredValues ReadAll(sqlite3& database) {
    StoredValues values;
    for (Statement rows(database, "SELECT key, value FROM settings"); rows.Step();)
        values[rows.Text(0)] = rows.Value(1);
    return values;
}

void Write(sqlite3& database, const std::string& key, const std::optional<StoredValue>& value) {
    Statement statement(database, value ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
    statement.Bind(1, key);
    if (value) std::visit([&](const auto& content) { statement.Bind(2, content); }, *value);
    statement.Step();
}

}  // namespace

SqliteStorage::SqliteStorage(fs::path folder)
    : _folder(fs::absolute(folder)), _file(_folder / "settings.db"), _database(nullptr, sqlite3_close) {
    LockFolder();
}

SqliteStorage::~SqliteStorage() {
    _database.reset();
    if (_lock >= 0) close(_lock);
}

void SqliteStorage::LockFolder() {
    if (_lock >= 0) return;
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
    _lock = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0 || flock(_lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(std::exchange(_lock, -1));
    throw std::runtime_error("Another copy of the game is using the save folder " + _folder.string());
}

sqlite3& SqliteStorage::Writable() {
    if (!_database) {
        LockFolder();
        Connection database = Connect(_file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Execute(*database,
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        _database = std::move(database);
    }
    return *_database;
}

StoredValues SqliteStorage::Load() {
    try {
        return ReadAll(Writable());
    } catch (const SqliteError& error) {
        _database.reset();
        log::Error("Cannot open {}: {}", _file.string(), error.what());
        if (const auto values = error.IsDamage() ? std::nullopt : LoadWithoutWriting()) return *values;
        // Also after a passing fault: the game now starts afresh, and would write its first level over the progress.
        MoveAside();
        return {};
    }
}

std::optional<StoredValues> SqliteStorage::LoadWithoutWriting() const {
    // The first form also sees the write-ahead log of a killed game, but only works when there is one.
    for (const char* options : {"vfs=unix-none", "immutable=1"}) {
        try {
            const std::string address = "file:" + http::PercentEncode(_file.string()) + "?" + options;
            return ReadAll(*Connect(address, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
        } catch (const SqliteError&) {
        }
    }
    return std::nullopt;
}

void SqliteStorage::MoveAside() {
    std::error_code error;
    std::string aside;
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
        aside = fmt::format("{}.damaged-{}", _file.string(), n);
    fs::rename(_file.string() + "-wal", aside + "-wal", error);
    fs::rename(_file, aside, error);
    if (!error) log::Error("The damaged store was moved to {}", aside);
}

void SqliteStorage::Commit(const StoredChanges& changes) {
    sqlite3& database = Writable();
    try {
        Execute(database, "BEGIN");
        for (const auto& [key, value] : changes) Write(database, key, value);
        Execute(database, "COMMIT");
    } catch (const SqliteError&) {
        _database.reset();  // Rolls back, and lets the next try find the folder as it is by then.
        throw;
    }
}

}  // namespace platform
