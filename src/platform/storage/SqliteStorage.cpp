#include "platform/storage/SqliteStorage.h"

#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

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

    int Type(int column) const { return sqlite3_column_type(_statement, column); }
    sqlite3_int64 Integer(int column) const { return sqlite3_column_int64(_statement, column); }
    double Real(int column) const { return sqlite3_column_double(_statement, column); }

private:
    sqlite3& _database;
    sqlite3_stmt* _statement = nullptr;
};

Connection Connect(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    Connection connection(opened, sqlite3_close);
    if (!connection) throw std::bad_alloc();
    if (result != SQLITE_OK) throw SqliteError(*connection);
    // With this the write-ahead log needs no shared-memory file, which a full disk could not give it.
    Execute(*connection, "PRAGMA locking_mode = EXCLUSIVE");
    return connection;
}

/// SQLite keeps integers of 64 bits and doubles, the settings ints and floats: beyond their range a number gives the
/// nearer end of it. An infinity stays one, for the settings to refuse when it is read.
StoredValue ValueOf(const Statement& row) {
    switch (row.Type(1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 stored = row.Integer(1);
            const int value = static_cast<int>(
                std::clamp<sqlite3_int64>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            if (value != stored) {
                log::Warning("The setting '{}' holds {}, beyond the range of the game's integers, so it reads as {}",
                             log::Printable(row.Text(0)), stored, value);
            }
            return value;
        }
        case SQLITE_FLOAT: {
            constexpr double Widest = std::numeric_limits<float>::max();
            const double stored = row.Real(1);
            return static_cast<float>(std::isinf(stored) ? stored : std::clamp(stored, -Widest, Widest));
        }
        default: return row.Text(1);
    }
}

/// Rows of key and value.
StoredValues ReadAll(sqlite3& database) {
    StoredValues values;
    for (Statement rows(database, "SELECT key, value FROM settings"); rows.Step();)
        values[rows.Text(0)] = ValueOf(rows);
    return values;
}

void Write(sqlite3& database, const std::string& key, const std::optional<StoredValue>& value) {
    Statement statement(database, value ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
    statement.Bind(1, key);
    if (value) std::visit([&](const auto& content) { statement.Bind(2, content); }, *value);
    statement.Step();
}

/// What SQLite's own check finds first, or nothing for a sound store. Other faults than damage are thrown.
std::optional<std::string> FirstFault(sqlite3& database) {
    try {
        std::string found;
        for (Statement check(database, "PRAGMA integrity_check(1)"); check.Step();) found = check.Text(0);
        if (found == "ok") return std::nullopt;
        std::ranges::replace(found, '\n', ' ');  // For a line of the log.
        return found;
    } catch (const SqliteError& error) {
        if (!error.IsDamage()) throw;
        return error.what();
    }
}

/// The rows that can still be read. A scan ends at the first damaged page, so the table is read from both ends; a
/// row whose bytes were lost reads as nulls, which the game never stores.
StoredValues ReadWhatRemains(sqlite3& database) {
    StoredValues values;
    for (const char* scan : {"SELECT key, value FROM settings ORDER BY key",  //
                             "SELECT key, value FROM settings ORDER BY key DESC"}) {
        try {
            for (Statement rows(database, scan); rows.Step();) {
                if (rows.Type(0) == SQLITE_TEXT && rows.Type(1) != SQLITE_NULL)
                    values.emplace(rows.Text(0), ValueOf(rows));
            }
        } catch (const SqliteError&) {
        }
    }
    return values;
}

/// When the store was cut short: an in-memory copy cut one byte that is not zero shorter, which is the last byte of
/// the one row that the cut may have gone through. Nothing for a store that is whole or that SQLite cannot take.
std::optional<Connection> CutShorter(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The header gives the page size at byte 16 (1 for 65536) and the count of pages at byte 28, both big-endian.
    constexpr std::size_t HeaderSize = 100, MostPages = 1 << 16;
    if (bytes.size() < HeaderSize) return std::nullopt;
    const auto byte = [&](std::size_t at) { return std::size_t{static_cast<unsigned char>(bytes[at])}; };
    const std::size_t pageSize = byte(16) == 0 && byte(17) == 1 ? 65536 : byte(16) << 8 | byte(17);
    const std::size_t pages = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
    if (pages > MostPages || pages * pageSize <= bytes.size()) return std::nullopt;
    // What was cut off reads as zeros, as SQLite reads it from the file.
    bytes.resize(pages * pageSize);
    bytes[bytes.find_last_not_of('\0')] = 0;
    // A copy in memory has no write-ahead log, so it reads as a store kept without one.
    bytes[18] = bytes[19] = 1;

    Connection copy = Connect(":memory:", SQLITE_OPEN_READWRITE);
    auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!buffer) throw std::bad_alloc();
    std::ranges::copy(bytes, buffer);
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    constexpr unsigned Flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
    if (sqlite3_deserialize(copy.get(), "main", buffer, size, size, Flags) != SQLITE_OK) return std::nullopt;
    return copy;
}

/// Follows symbolic links to the file itself, as SQLite does, even to one that does not exist yet.
fs::path Resolved(fs::path file) {
    std::error_code error;
    for (int hop = 0; hop < 40 && fs::is_symlink(file, error); ++hop) {
        const fs::path target = fs::read_symlink(file, error);
        if (error) break;
        file = file.parent_path() / target;  // An absolute target replaces the whole path.
    }
    return fs::weakly_canonical(file, error);
}

/// The folder's descriptor, which holds its lock, or -1 when it cannot be opened. Throws when another copy holds it.
int Lock(const fs::path& folder) {
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return lock;
    close(lock);
    throw std::runtime_error("Another copy of the game is using the save folder " + folder.string());
}

}  // namespace

SqliteStorage::SqliteStorage(fs::path folder)
    : _folder(fs::absolute(folder)), _file(_folder / "settings.db"), _database(nullptr, sqlite3_close) {
    LockFolder();
}

SqliteStorage::~SqliteStorage() {
    _database.reset();
    for (const int lock : {_lock, _storeLock}) {
        if (lock >= 0) close(lock);
    }
}

/// Through a symbolic link the store may lie in another folder, which another copy may be using as its own.
void SqliteStorage::LockFolder() {
    if (_lock >= 0) return;
    std::error_code ignored;
    files::MakeFolders(_folder);
    _lock = Lock(_folder);
    const fs::path holder = Resolved(_file).parent_path();
    if (_lock < 0 || fs::equivalent(holder, _folder, ignored)) return;
    try {
        _storeLock = Lock(holder);
    } catch (const std::runtime_error&) {
        close(std::exchange(_lock, -1));
        throw;
    }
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
    // SQLite would wait on a pipe for ever, and then the game for a signal that it cannot take.
    if (std::error_code error; fs::exists(_file, error) && !fs::is_regular_file(_file, error)) {
        if (const std::optional<fs::path> aside = MoveAside())
            log::Error("The store {} is not a regular file, so it was moved to {}", _file.string(), aside->string());
        else
            throw std::runtime_error(_file.string() + " is not a regular file, and cannot be moved aside");
    }
    try {
        sqlite3& database = Writable();
        if (const std::optional<std::string> fault = FirstFault(database)) return Salvage(*fault);
        return ReadAll(database);
    } catch (const SqliteError& error) {
        _database.reset();
        log::Error("Cannot open {}: {}", _file.string(), error.what());
        if (const auto values = error.IsDamage() ? std::nullopt : LoadWithoutWriting()) return *values;
        // Also after a passing fault: the game now starts afresh, and would write its first level over the progress.
        if (const std::optional<fs::path> aside = MoveAside())
            log::Error("The damaged store was moved to {}", aside->string());
        return {};
    }
}

/// A store that SQLite calls malformed takes no more writes: what it still gives goes into a new one.
StoredValues SqliteStorage::Salvage(const std::string& fault) {
    StoredValues kept = ReadWhatRemains(*_database);
    _database.reset();
    // A row that a cut went through can look whole, its lost bytes read as zeros: it reads otherwise without the last
    // of the bytes that were not lost. Another whole row may go with it, but nothing wrong is kept.
    if (const std::optional<Connection> shorter = CutShorter(_file)) {
        const StoredValues check = ReadWhatRemains(**shorter);
        std::erase_if(kept, [&](const auto& row) {
            const auto found = check.find(row.first);
            return found == check.end() || found->second != row.second;
        });
    }
    const std::optional<fs::path> aside = MoveAside();
    if (!aside) {
        log::Error("The store {} failed its check ({}) and cannot be moved aside; {} settings were read from it",
                   _file.string(), fault, kept.size());
        return kept;
    }
    StoredChanges copied;
    for (const auto& [key, value] : kept) copied.emplace(key, value);
    try {
        Commit(copied);
    } catch (const std::runtime_error&) {
        // The settings are read all the same, and each is stored again when the game changes it.
    }
    log::Error(
        "The store {} failed its check ({}), so it was moved to {}; {} settings could still be read and were "
        "kept, the others start afresh",
        _file.string(), fault, aside->string(), kept.size());
    return kept;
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

std::optional<fs::path> SqliteStorage::MoveAside() {
    std::error_code error;
    std::string aside;
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
        aside = fmt::format("{}.damaged-{}", _file.string(), n);
    fs::rename(_file.string() + "-wal", aside + "-wal", error);
    fs::rename(_file, aside, error);
    if (error) return std::nullopt;
    return aside;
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
