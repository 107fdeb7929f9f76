#include "platform/storage/SqliteStorage.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "platform/storage/RollbackJournal.h"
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

bool HasSettings(sqlite3& database) {
    Statement table(database, "SELECT count(*) FROM sqlite_schema WHERE name = 'settings'");
    return table.Step() && table.Integer(0) > 0;
}

/// The first row of each key that reads as a key and a value: the game never stores a null, and SQLite never writes
/// the bytes of a real that is no number, as it stores a null for one.
StoredValues Kept(const StoredRows& rows) {
    StoredValues values;
    for (const auto& [key, cell] : rows) {
        const auto* real = std::get_if<double>(&cell);
        if (!std::holds_alternative<std::monostate>(cell) && !(real && std::isnan(*real)))
            values.emplace(key, ValueOf(key, cell));
    }
    return values;
}

/// The settings that survive in a damaged store, read once SQLite has let go of it.
StoredValues Survivors(StoreImage& image) {
    image.Load();
    return Kept(SurvivingRows(image));
}

void Apply(StoredValues& values, const StoredChanges& changes) {
    for (const auto& [key, value] : changes) {
        if (value)
            values.insert_or_assign(key, *value);
        else
            values.erase(key);
    }
}

/// Whether SQLite found the file's content at fault, on a connection held to the size of the store and its log, where
/// a value longer than the files is one that the file only claims.
bool IsDamage(const Error& error) {
    return error.IsDamage() || error.IsTooLong();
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
        if (!IsDamage(error)) throw;
        return error.what();
    }
}

/// What the store holds other than the one table that the game makes, which is all that it may hold: another table
/// of that name, a view or a trigger would keep every save from working, or undo it, and a view, a check or a default
/// would run what the file says whenever the table is read. Looked at before any statement that could run one of them.
std::optional<std::string> ShapeFault(sqlite3& database) {
    std::string others;
    try {
        for (Statement schema(database, "SELECT type, name, tbl_name, sql FROM sqlite_schema"); schema.Step();) {
            if (schema.Text(0) == "table" && schema.Text(1) == "settings" && schema.Text(2) == "settings" &&
                schema.Text(3) == SettingsTable)
                continue;
            others += fmt::format("{}the {} '{}'", others.empty() ? "" : ", ", log::Printable(schema.Text(0)),
                                  log::Printable(schema.Text(1)));
        }
    } catch (const Error& error) {
        if (!IsDamage(error)) throw;
        return error.what();
    }
    if (others.empty()) return std::nullopt;
    return fmt::format("it is not the one table that the game makes: it holds {}", others);
}

/// Whether SQLite would take the journal beside a store for a commit that a kill cut short, and roll the store back
/// from it before it reads a page: a journal whose first byte is set, beside a store with pages. One that cannot be
/// read may be one.
bool HoldsACutCommit(const fs::path& store, std::uint64_t storeSize) {
    try {
        const std::optional<files::Reader> reader = files::Reader::Open(Beside(store, "-journal"));
        if (!reader || storeSize == 0) return false;
        const std::string first = reader->ReadAt(0, 1);
        return !first.empty() && first[0] != 0;
    } catch (const files::FileError&) {
        return true;
    }
}

/// Whether a journal that holds anything, or that cannot be looked at, lies beside a store.
bool HasJournal(const fs::path& store) {
    std::error_code error;
    const fs::path journal = Beside(store, "-journal");
    return fs::exists(fs::symlink_status(journal, error)) && (fs::file_size(journal, error) > 0 || error);
}

/// Has SQLite roll back the commit that a kill cut short, as it does before anything reads the store; one that it
/// cannot roll back, for want of rights to the store, its journal or its folder, would leave the store half written.
/// Throws the cause.
void RollBack(const fs::path& store, std::uint64_t storeSize) {
    std::string cause = "it is still there after the rollback";
    try {
        Connection connection = Connect(store.string(), SQLITE_OPEN_READWRITE);
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        LimitLength(*connection, storeSize);
        Execute(*connection, "SELECT count(*) FROM sqlite_schema");
    } catch (const Error& error) {
        cause = error.what();
    }
    if (HoldsACutCommit(store, storeSize))
        throw files::FileError(fmt::format(
            "its rollback journal holds a commit that a stop cut short, and it cannot be rolled back: {}", cause));
}

/// A store reached through SQLite.
struct Opened {
    Connection connection{nullptr, sqlite3_close};
    bool writable = false;
    std::optional<std::string> damage;  ///< What SQLite said of the file's content, when it refused it.
};

/// The first of SQLite's ways into the store that reads it: to write, then to read only, which also sees the
/// write-ahead log of a killed game but works only when there is one, then as a file that nothing changes, which would
/// pass over a journal and so is never taken beside one. Throws the first way's fault when none of them works for any
/// other reason than damage. Until the store is known to be sound, no value that SQLite makes or reads may be longer
/// than the files' `size`.
Opened Open(const fs::path& file, std::uint64_t size) {
    const std::string address = "file:" + http::PercentEncode(file.string()) + "?";
    std::vector<std::pair<std::string, int>> ways{
        {file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE},
        {address + "vfs=unix-none", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
    };
    if (!HasJournal(file)) ways.emplace_back(address + "immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    std::optional<Error> first;
    for (const auto& [name, flags] : ways) {
        try {
            Opened opened{.connection = Connect(name, flags)};
            // Until the store is known to be sound, closing must not write its log into it.
            sqlite3_db_config(opened.connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            LimitLength(*opened.connection, size);
            Execute(*opened.connection, "SELECT count(*) FROM sqlite_schema");  // SQLite reads nothing before.
            // SQLite opens a file that cannot be written to read only, whichever way was asked for.
            opened.writable = !IsReadOnly(*opened.connection);
            return opened;
        } catch (const Error& error) {
            if (IsDamage(error)) return {.damage = error.what()};
            if (!first) first = error;
            // Read without its locks, a store that another program is writing could look damaged.
            if (error.IsBusy()) break;
        }
    }
    throw *first;
}

/// The game's way of keeping the store: with a write-ahead log, which SQLite writes into it when it closes. A record
/// may grow beyond what the files hold today.
Connection Prepared(Connection database) {
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    LimitLength(*database);
    Execute(*database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute(*database, (std::string(SettingsTable).insert(13, "IF NOT EXISTS ")).c_str());
    return database;
}

/// The one line that stops the start. The store stays as it is: the game would otherwise start afresh, and its first
/// save would be written over the player's progress.
std::runtime_error Refusal(const fs::path& file, const fs::path& store, std::string cause) {
    // The files' own words begin with the name, which the line gives once.
    for (const fs::path& name : {file, store}) {
        if (const std::string named = name.string() + ": "; cause.starts_with(named)) cause.erase(0, named.size());
    }
    return std::runtime_error(fmt::format(
        "Cannot open the store {} ({}), so it is left as it is. Mend that, or play on another folder with --save-dir",
        file.string(), cause));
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
    files::MakeFolders(_folder);
    _lock = Lock(_folder);
    _store = Resolved(_file);
    if (_storeLock >= 0 || IsBeside()) return;
    try {
        _storeLock = Lock(_store.parent_path());
    } catch (const std::runtime_error&) {
        if (_lock >= 0) close(std::exchange(_lock, -1));
        throw;
    }
}

/// Whether the store lies in the save folder itself.
bool SqliteStorage::IsBeside() const {
    std::error_code ignored;
    return fs::equivalent(_store.parent_path(), _folder, ignored);
}

/// Where renames beside the store are made durable: the folder that holds it, or -1 when it could not be opened.
int SqliteStorage::StoreFolderLock() const {
    return IsBeside() ? _lock : _storeLock;
}

sqlite3& SqliteStorage::Writable() {
    if (!_database) {
        LockFolder();
        Connection connection = Connect(_store.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (IsReadOnly(*connection)) throw std::runtime_error(_store.string() + " can only be read");
        _database = Prepared(std::move(connection));
    }
    return *_database;
}

void SqliteStorage::CloseAsItIs() {
    if (_database) sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _database.reset();
}

StoredValues SqliteStorage::Load() {
    _database.reset();
    _damage.reset();
    _damagedInPlay = false;
    try {
        FinishRepair();
        switch (files::KindOf(_store)) {
            case files::Kind::Missing: return _values = Fresh();
            case files::Kind::Other: return _values = PutAside();
            case files::Kind::Regular: break;
        }
        std::variant<Damage, StoredValues> examined = Examine();
        if (auto* damage = std::get_if<Damage>(&examined)) return _values = Salvage(std::move(*damage));
        return _values = std::get<StoredValues>(std::move(examined));
    } catch (const Error& error) {
        throw Refusal(_file, _store, error.what());
    } catch (const files::FileError& error) {
        throw Refusal(_file, _store, error.what());
    } catch (const std::bad_alloc&) {
        throw Refusal(_file, _store, "out of memory");
    }
}

/// A new store. A folder that cannot be written is no reason not to play: each commit tries again.
StoredValues SqliteStorage::Fresh() {
    try {
        return ReadAll(Writable());
    } catch (const std::runtime_error&) {
        _database.reset();
        return {};
    }
}

/// SQLite would wait on a pipe for ever, and then the game for a signal that it cannot take: what is there in place of
/// the store is kept aside as a damaged store is, and a new store takes its place.
StoredValues SqliteStorage::PutAside() {
    try {
        const fs::path aside = Repair({});
        log::Error("The store {} is not a regular file, so it was moved to {}", _file.string(), aside.string());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("{} is not a regular file, and cannot be moved aside: {}", _file.string(), error.what()));
    }
    return Fresh();
}

/// The write-ahead log to read with the store: SQLite reads it whenever it is a file, and would wait on a pipe.
std::optional<fs::path> SqliteStorage::ReadableLog() const {
    const fs::path log = Beside(_store, "-wal");
    if (files::KindOf(log) != files::Kind::Regular) return std::nullopt;
    return log;
}

/// The store's rows, or what is wrong with it and where to read what survived.
std::variant<SqliteStorage::Damage, StoredValues> SqliteStorage::Examine() {
    // SQLite opens a log or journal without following a link: it would play on without it, and then fail to write one.
    for (const char* log : Logs) {
        std::error_code none;
        if (const fs::path name = Beside(_store, log); fs::is_symlink(name, none))
            throw files::FileError(
                fmt::format("its {} is a symbolic link, which SQLite does not follow", name.filename().string()));
    }
    const std::optional<fs::path> readable = ReadableLog();
    // SQLite would read a pipe as its log, and wait on it.
    for (const char* log : Logs) {
        if (files::KindOf(Beside(_store, log)) != files::Kind::Other) continue;
        return Damage{fmt::format("its {} is not a regular file", Beside(_store, log).string()),
                      StoreImage(_store, readable)};
    }
    StoreImage image(_store, readable);
    // SQLite undoes a transaction that a kill cut short before the bytes are looked at, as they may be half written.
    if (HoldsACutCommit(_store, image.FileSize())) {
        if (const std::optional<std::string> spoilt = SpoiltJournal(Beside(_store, "-journal"), image.PageSize()))
            throw files::FileError(fmt::format(
                "its rollback journal holds a commit that a stop cut short, and it cannot be rolled back: {}",
                *spoilt));
        RollBack(_store, image.Size());
        image = StoreImage(_store, readable);
    }
    // SQLite removes a log beside an empty store as soon as it opens the store to write, and resets one that was
    // spoilt after it was written.
    if (image.OnlyInLog()) return Damage{"it is empty, and its pages are in its log", std::move(image)};
    if (image.LogFault()) return Damage{*image.LogFault(), std::move(image)};
    // SQLite would read a store cut short as if it were whole, and refuse a header that no SQLite writes.
    if (const std::optional<std::string> cut = image.Cut())
        return Damage{"it was cut short: " + *cut, std::move(image)};
    if (std::optional<std::string> fault = image.HeaderFault()) return Damage{*fault, std::move(image)};
    // The image has read what it needs before SQLite holds the file: closing another descriptor of it would drop
    // SQLite's locks.
    Opened opened = Open(_store, image.Size());
    std::optional<std::string> fault = opened.damage;
    if (!fault) fault = ShapeFault(*opened.connection);
    if (!fault) fault = FirstFault(*opened.connection);
    if (fault) return Damage{*fault, std::move(image)};
    // A store with no table yet is one that SQLite made and the game has not written.
    StoredValues values = HasSettings(*opened.connection) ? ReadAll(*opened.connection) : StoredValues();
    if (!opened.writable) return values;
    try {
        _database = Prepared(std::move(opened.connection));
    } catch (const Error&) {
        // A folder that cannot be written is no reason not to play: each commit tries again.
    }
    return values;
}

/// Damage takes the store out of play: what it still gives goes into a new one in its place.
StoredValues SqliteStorage::Salvage(Damage damage) {
    const StoredValues kept = Survivors(damage.image);
    try {
        const fs::path aside = Repair(kept);
        log::Error(
            "The store {} failed its check ({}), so it was moved to {}; {} settings could still be read and were "
            "kept, the others start afresh",
            _file.string(), damage.fault, aside.string(), kept.size());
    } catch (const std::runtime_error& error) {
        log::Error(
            "The store {} failed its check ({}), and cannot be replaced ({}), so it is left as it is; {} settings "
            "were read from it",
            _file.string(), damage.fault, error.what(), kept.size());
        _damage = damage.fault;
    }
    return kept;
}

/// A damaged store's place goes to a repaired one that holds what this game holds, which is all that it gave, and the
/// changes. Throws when it cannot, and the next commit tries again.
void SqliteStorage::CommitRepaired(const StoredChanges& changes) {
    StoredValues values = _values;
    Apply(values, changes);
    const fs::path aside = Repair(values);
    if (_damagedInPlay) {
        log::Error(
            "The store {} was damaged while the game played ({}), so it was moved to {}; a repaired store "
            "with this game's {} settings took its place",
            _file.string(), *_damage, aside.string(), values.size());
    } else {
        log::Message("The damaged store {} was moved to {}, and a repaired one took its place", _file.string(),
                     aside.string());
    }
    _damage.reset();
    _damagedInPlay = false;
    _values = std::move(values);
}

fs::path SqliteStorage::Repair(const StoredValues& values) const {
    const StoreRepair repair(_store, StoreFolderLock());
    repair.WriteCopy(values);
    const fs::path aside = repair.KeepOriginal();
    repair.DropLogs();
    repair.TakePlace();
    return aside;
}

/// A repaired store that was written whole is put in its place, as the start that wrote it would have done.
void SqliteStorage::FinishRepair() const {
    const StoreRepair repair(_store, StoreFolderLock());
    repair.RemoveUnfinished();
    if (!repair.IsWaiting()) return;
    try {
        // A store that the player removed since is not looked for, but logs that it left are kept aside.
        if (files::KindOf(_store) == files::Kind::Missing) {
            if (repair.HasLogs()) repair.KeepOriginal();
            repair.DropLogs();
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

void SqliteStorage::Commit(const StoredChanges& changes) {
    if (_damage) {
        CommitRepaired(changes);
        return;
    }
    try {
        sqlite3& database = Writable();
        Execute(database, "BEGIN");
        for (const auto& [key, value] : changes) Write(database, key, value);
        Execute(database, "COMMIT");
    } catch (const Error& error) {
        if (!error.IsDamage()) {
            _database.reset();  // Rolls back, and lets the next try find the folder as it is by then.
            throw;
        }
        CloseAsItIs();
        // The pages changed under the game, which holds its own settings on top of what survived in them.
        StoreImage image(_store, ReadableLog());
        StoredValues values = Survivors(image);
        for (auto& [key, value] : _values) values.insert_or_assign(key, std::move(value));
        _values = std::move(values);
        _damage = error.what();
        _damagedInPlay = true;
        CommitRepaired(changes);
        return;
    }
    Apply(_values, changes);
}

}  // namespace platform
