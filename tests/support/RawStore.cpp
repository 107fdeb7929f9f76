/*
 * Writes and reads the game's settings store directly through SQLite, so that a test can lay out
 * the file as it likes. Each operation opens a connection of its own and closes it before
 * returning. `Create` makes a new file and can leave some rows in the write-ahead log by way of
 * `Commit`, while the other methods work on the file as it is.
 */
#include "support/RawStore.h"

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include <sqlite3.h>

namespace testing_support {
namespace {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// SQLite creates the file if there is none. The connection closes when its owner goes out of
// scope, so statements must be finalized before that.
Connection Open(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    return Connection(opened, sqlite3_close);
}

/// The first column of the first row, or empty when there is none.
std::string Query(const std::filesystem::path& file, const std::string& sql, const std::string& key = "") {
    const Connection database = Open(file);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(database.get()));
    }
    if (!key.empty()) sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string result;
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The text belongs to the statement, so it is copied before `sqlite3_finalize`. A NULL
        // gives an empty string.
        result = text ? text : "";
    }
    sqlite3_finalize(statement);
    if (step != SQLITE_ROW && step != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database.get()));
    return result;
}

void Run(sqlite3& database, const std::string& sql) {
    if (sqlite3_exec(&database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(&database));
}

void Execute(const std::filesystem::path& file, const std::string& sql) {
    // Makes the table first where it is missing, so a row can also be put into an empty file.
    Run(*Open(file), "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;" + sql);
}

/// In one transaction, in an order of no pattern, so that the pages of the table do not follow the order of its keys.
void Write(sqlite3& database, const std::map<std::string, std::string>& rows) {
    std::vector<std::pair<std::string, std::string>> shuffled(rows.begin(), rows.end());
    // The fixed seed gives the same order on every run.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    Run(database, "BEGIN");
    for (const auto& [key, value] : shuffled) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(&database, "REPLACE INTO settings VALUES (?, ?)", -1, &statement, nullptr);
        // Passing the sizes keeps keys and values whole even if they contain zero bytes.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        const int step = sqlite3_step(statement);
        sqlite3_finalize(statement);
        // The throw leaves the transaction open, and closing the connection then rolls back the
        // rows written so far.
        if (step != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(&database));
    }
    Run(database, "COMMIT");
}

}  // namespace

// The literal goes into the SQL as it stands, so the caller chooses the type: 5 is an integer, '5'
// in quotes is text.
void RawStore::Put(const std::string& key, const std::string& literal) const {
    Execute(_file, "REPLACE INTO settings VALUES ('" + key + "', " + literal + ")");
}

void RawStore::Delete(const std::string& key) const {
    Execute(_file, "DELETE FROM settings WHERE key = '" + key + "'");
}

std::string RawStore::Row(const std::string& key) const {
    // The type comes before the value, so the integer 5 reads "integer 5". A missing row and a
    // NULL value both read as empty.
    return Query(_file, "SELECT typeof(value) || ' ' || value FROM settings WHERE key = ?", key);
}

void RawStore::Create(const std::map<std::string, std::string>& rows, const StoreLayout& layout,
                      const std::map<std::string, std::string>& inLog) const {
    std::filesystem::remove(_file);
    {
        const Connection database = Open(_file);
        // SQLite takes these by pointer to a variable it may write to, hence the copies.
        int reserved = layout.reservedBytes, chunk = layout.chunkSize;
        if (reserved > 0) sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_RESERVE_BYTES, &reserved);
        if (chunk > 0) sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_CHUNK_SIZE, &chunk);
        if (layout.legacyFormat) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_LEGACY_FILE_FORMAT, 1, nullptr);
        // The page size comes first, since it cannot change once the database is in WAL mode.
        // Exclusive locking is set before WAL is entered, so no shared-memory file is made.
        testing_support::Run(*database, "PRAGMA page_size = " + std::to_string(layout.pageSize) + ";" + layout.pragmas +
                                            "; PRAGMA locking_mode = EXCLUSIVE;"
                                            "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, "
                                            "value) WITHOUT ROWID");
        Write(*database, rows);
        // Moves all rows into the main file and cuts the log to nothing.
        testing_support::Run(*database, "PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // The connection above holds an exclusive lock, so it has to be closed before `Commit` opens
    // another.
    if (!inLog.empty()) Commit(inLog);
}

void RawStore::Commit(const std::map<std::string, std::string>& rows) const {
    const Connection database = Open(_file);
    // Without the shared-memory file, which a killed game does not leave either.
    testing_support::Run(*database, "PRAGMA locking_mode = EXCLUSIVE");
    Write(*database, rows);
    // Closing the last connection would normally move the log into the main file and delete it;
    // this leaves the rows in the log.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void RawStore::Run(const std::string& sql) const {
    // Unlike `Put` and `Delete`, this does not create the table. The qualified name is needed
    // because the member `Run` hides the free function.
    testing_support::Run(*Open(_file), sql);
}

std::string RawStore::Check() const {
    // Gives "ok" for a sound file, and otherwise the first problem found.
    return Query(_file, "PRAGMA integrity_check(1)");
}

}  // namespace testing_support
