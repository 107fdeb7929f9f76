#include "platform/storage/SqliteStorage.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <variant>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "platform/storage/StoreImage.h"
#include "platform/storage/StoreRepair.h"
#include "platform/storage/SurvivingRows.h"

namespace platform {
namespace {

using namespace engine;
using namespace sqlite;
namespace fs = std::filesystem;

/// SQLite keeps integers of 64 bits and doubles, the settings ints and floats: beyond their range a number gives the
/// nearer end of it. An infinity stays one, for the settings to refuse when it is read.
StoredValue ValueOf(const std::string& key, const StoredCell& cell) {
    if (const auto* stored = std::get_if<std::int64_t>(&cell)) {
        const int value = static_cast<int>(
            std::clamp<std::int64_t>(*stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        if (value != *stored) {
            log::Warning("The setting '{}' holds {}, beyond the range of the game's integers, so it reads as {}",
                         log::Printable(key), *stored, value);
        }
        return value;
    }
    if (const auto* stored = std::get_if<double>(&cell)) {
        constexpr double Widest = std::numeric_limits<float>::max();
        return static_cast<float>(std::isinf(*stored) ? *stored : std::clamp(*stored, -Widest, Widest));
    }
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    return std::string();
}

StoredCell CellOf(const Statement& row, int column) {
    switch (row.Type(column)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(row.Integer(column));
        case SQLITE_FLOAT: return row.Real(column);
        case SQLITE_NULL: return std::monostate();
        default: return row.Text(column);
    }
}

/// Rows of key and value.
StoredValues ReadAll(sqlite3& database) {
    StoredValues values;
    for (Statement rows(database, "SELECT key, value FROM settings"); rows.Step();) {
        const std::string key = rows.Text(0);
        values[key] = ValueOf(key, CellOf(rows, 1));
    }
    return values;
}

/// The first row of each key that reads as a key and a value: the game never stores a null.
StoredValues Kept(const StoredRows& rows) {
    StoredValues values;
    for (const auto& [key, cell] : rows) {
        if (!std::holds_alternative<std::monostate>(cell)) values.emplace(key, ValueOf(key, cell));
    }
    return values;
}

/// What a whole store of another shape gives as a key and a value, read from a copy in memory so that nothing acts on
/// the file. A store cut short is read page by page instead.
StoredValues ReadAsKeysAndValues(const StoreImage& image) {
    if (image.Cut()) return Kept(SurvivingRows(image));
    const std::string whole = image.Whole();
    StoredRows rows;
    try {
        const Connection copy = Connect(":memory:", SQLITE_OPEN_READWRITE);
        auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(whole.size()));
        if (!buffer) throw std::bad_alloc();
        std::ranges::copy(whole, buffer);
        const auto size = static_cast<sqlite3_int64>(whole.size());
        constexpr unsigned Flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
        if (sqlite3_deserialize(copy.get(), "main", buffer, size, size, Flags) != SQLITE_OK) return {};
        // A view may compute without end: what it gives is held to the size of the file, and its work to a bound.
        constexpr int Steps = 1000, MostCalls = 100000;
        int calls = 0;
        sqlite3_progress_handler(
            copy.get(), Steps, [](void* counted) { return ++*static_cast<int*>(counted) > MostCalls ? 1 : 0; }, &calls);
        std::size_t read = 0;
        for (Statement row(*copy, "SELECT key, value FROM settings"); read <= whole.size() && row.Step();) {
            if (row.Type(0) != SQLITE_TEXT) continue;
            rows.emplace_back(row.Text(0), CellOf(row, 1));
            const auto* text = std::get_if<std::string>(&rows.back().second);
            read += rows.back().first.size() + (text ? text->size() : sizeof(double));
        }
    } catch (const Error&) {
        // What was read before the fault is kept.
    }
    return Kept(rows);
}

/// What SQLite's own check finds first, or nothing for a sound store. Other faults than damage are thrown.
std::optional<std::string> FirstFault(sqlite3& database) {
    try {
        std::string found;
        for (Statement check(database, "PRAGMA integrity_check(1)"); check.Step();) found = check.Text(0);
        if (found == "ok") return std::nullopt;
        std::ranges::replace(found, '\n', ' ');  // For a line of the log.
        return found;
    } catch (const Error& error) {
        if (!error.IsDamage()) throw;
        return error.what();
    }
}

/// What the store holds other than the one table that the game makes, which is all that it may hold: another table
/// of that name, a view or a trigger would keep every save from working, or undo it.
std::optional<std::string> ShapeFault(sqlite3& database) {
    std::string others;
    for (Statement schema(database, "SELECT type, name, sql FROM sqlite_schema"); schema.Step();) {
        if (schema.Text(0) == "table" && schema.Text(1) == "settings" && schema.Text(2) == SettingsTable) continue;
        others += fmt::format("{}the {} '{}'", others.empty() ? "" : ", ", log::Printable(schema.Text(0)),
                              log::Printable(schema.Text(1)));
    }
    if (others.empty()) return std::nullopt;
    return fmt::format("it is not the one table that the game makes: it holds {}", others);
}

/// A store reached through SQLite.
struct Opened {
    Connection connection{nullptr, sqlite3_close};
    bool writable = false;
    std::optional<std::string> damage;  ///< What SQLite said of the file's content, when it refused it.
};

/// The first of SQLite's ways into the store that reads it: to write, then to read only, which also sees the
/// write-ahead log of a killed game but works only when there is one, then as a file that nothing changes. Throws the
/// first way's fault when none of them works for any other reason than damage.
Opened Open(const fs::path& file) {
    const std::string address = "file:" + http::PercentEncode(file.string()) + "?";
    const std::pair<std::string, int> ways[] = {
        {file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE},
        {address + "vfs=unix-none", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
        {address + "immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
    };
    std::optional<Error> first;
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        try {
            Opened opened{.connection = Connect(ways[way].first, ways[way].second), .writable = way == 0};
            // Until the store is known to be sound, closing must not write its log into it.
            sqlite3_db_config(opened.connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            Execute(*opened.connection, "SELECT count(*) FROM sqlite_schema");  // SQLite reads nothing before.
            return opened;
        } catch (const Error& error) {
            if (error.IsDamage()) return {.damage = error.what()};
            if (!first) first = error;
            // Read without its locks, a store that another program is writing could look damaged.
            if (error.IsBusy()) break;
        }
    }
    throw *first;
}

/// The game's way of keeping the store: with a write-ahead log, which SQLite writes into it when it closes.
Connection Prepared(Connection database) {
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Execute(*database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute(*database, (std::string(SettingsTable).insert(13, "IF NOT EXISTS ")).c_str());
    return database;
}

/// The one line that stops the start. The store stays as it is: the game would otherwise start afresh, and its first
/// save would be written over the player's progress.
std::runtime_error Refusal(const fs::path& file, std::string cause) {
    // The files' own words begin with the name, which the line gives once.
    if (const std::string named = file.string() + ": "; cause.starts_with(named)) cause.erase(0, named.size());
    return std::runtime_error(fmt::format(
        "Cannot open the store {} ({}), so it is left as it is. Mend that, or play on another folder with --save-dir",
        file.string(), cause));
}

/// The bytes of the store or of its log, read as they are.
std::string BytesOf(const fs::path& file) {
    return files::ReadIfThere(file).value_or("");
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
        _database = Prepared(Connect(_file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    }
    return *_database;
}

StoredValues SqliteStorage::Load() {
    _database.reset();
    _unrepaired.reset();
    try {
        FinishRepair();
        switch (files::KindOf(_file)) {
            case files::Kind::Missing: return Fresh();
            case files::Kind::Other:
                // SQLite would wait on a pipe for ever, and then the game for a signal that it cannot take.
                if (const std::optional<fs::path> aside = MoveAside()) {
                    log::Error("The store {} is not a regular file, so it was moved to {}", _file.string(),
                               aside->string());
                    return Fresh();
                }
                throw std::runtime_error(_file.string() + " is not a regular file, and cannot be moved aside");
            case files::Kind::Regular: break;
        }
        std::variant<Damage, StoredValues> examined = Examine();
        if (const auto* damage = std::get_if<Damage>(&examined)) return Salvage(*damage);
        return std::get<StoredValues>(std::move(examined));
    } catch (const Error& error) {
        throw Refusal(_file, error.what());
    } catch (const files::FileError& error) {
        throw Refusal(_file, error.what());
    } catch (const std::bad_alloc&) {
        throw Refusal(_file, "out of memory");
    }
}

/// A new store. A folder that cannot be written is no reason not to play: each commit tries again.
StoredValues SqliteStorage::Fresh() {
    try {
        return ReadAll(Writable());
    } catch (const Error&) {
        _database.reset();
        return {};
    }
}

/// The store's rows, or what is wrong with it and what can still be read.
std::variant<SqliteStorage::Damage, StoredValues> SqliteStorage::Examine() {
    // SQLite would read a pipe as its log, and wait on it.
    for (const char* log : Logs) {
        if (files::KindOf(Beside(_file, log)) != files::Kind::Other) continue;
        const std::string fault = fmt::format("its {} is not a regular file", Beside(_file, log).string());
        return Damage{fault, ReadAsKeysAndValues(StoreImage(BytesOf(_file), ""))};
    }
    // SQLite undoes a transaction that a kill cut short before the bytes are looked at, as they may be half written.
    if (std::error_code none; fs::file_size(Beside(_file, "-journal"), none) > 0 && !none) Open(_file);
    // The bytes are read before SQLite holds the file: closing another descriptor of it would drop SQLite's locks.
    const StoreImage image(BytesOf(_file), BytesOf(Beside(_file, "-wal")));
    Opened opened = Open(_file);
    std::optional<std::string> fault = image.Cut();
    if (fault) *fault = "it was cut short: " + *fault;
    if (!fault) fault = opened.damage;
    if (!fault) fault = FirstFault(*opened.connection);
    if (fault) return Damage{*fault, Kept(SurvivingRows(image))};
    if (const std::optional<std::string> shape = ShapeFault(*opened.connection))
        return Damage{*shape, ReadAsKeysAndValues(image)};
    if (!opened.writable) return ReadAll(*opened.connection);
    _database = Prepared(std::move(opened.connection));
    return ReadAll(*_database);
}

/// Damage takes the store out of play: what it still gives goes into a new one in its place.
StoredValues SqliteStorage::Salvage(const Damage& damage) {
    try {
        const fs::path aside = Repair(damage.kept);
        log::Error(
            "The store {} failed its check ({}), so it was moved to {}; {} settings could still be read and were "
            "kept, the others start afresh",
            _file.string(), damage.fault, aside.string(), damage.kept.size());
    } catch (const std::runtime_error& error) {
        log::Error(
            "The store {} failed its check ({}), and cannot be replaced ({}), so it is left as it is; {} settings "
            "were read from it",
            _file.string(), damage.fault, error.what(), damage.kept.size());
        _unrepaired = damage.kept;
    }
    return damage.kept;
}

fs::path SqliteStorage::Repair(const StoredValues& values) const {
    const StoreRepair repair(_file, _lock);
    repair.WriteCopy(values);
    const fs::path aside = repair.KeepOriginal();
    repair.DropLogs();
    repair.TakePlace();
    return aside;
}

/// A repaired store that was written whole is put in its place, as the start that wrote it would have done.
void SqliteStorage::FinishRepair() const {
    const StoreRepair repair(_file, _lock);
    repair.RemoveUnfinished();
    if (!repair.IsWaiting()) return;
    try {
        // A store that the player removed since is not looked for.
        if (files::KindOf(_file) == files::Kind::Missing) {
            repair.TakePlace();
            return;
        }
        const fs::path aside = repair.KeepOriginal();
        repair.DropLogs();
        repair.TakePlace();
        log::Error(
            "The store {} was being repaired when the game stopped; the repaired store is now in its place, "
            "and the damaged one was kept as {}",
            _file.string(), aside.string());
    } catch (const std::runtime_error&) {
        // The store is then repaired afresh, which says what stands in the way.
    }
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
    if (_unrepaired) {
        StoredValues values = *_unrepaired;
        for (const auto& [key, value] : changes) {
            if (value)
                values.insert_or_assign(key, *value);
            else
                values.erase(key);
        }
        const fs::path aside = Repair(values);
        _unrepaired.reset();
        log::Message("The damaged store {} was moved to {}, and a repaired one took its place", _file.string(),
                     aside.string());
        return;
    }
    sqlite3& database = Writable();
    try {
        Execute(database, "BEGIN");
        for (const auto& [key, value] : changes) Write(database, key, value);
        Execute(database, "COMMIT");
    } catch (const Error&) {
        _database.reset();  // Rolls back, and lets the next try find the folder as it is by then.
        throw;
    }
}

}  // namespace platform
