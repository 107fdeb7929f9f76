/*
 * Wraps SQLite's C calls so that a failed open, prepare, step or execute becomes an exception
 * carrying SQLite's message and result code. Callers open a connection, run plain SQL on it or
 * step through a prepared statement, and read the columns of the current row. Statements borrow
 * the connection, so each must be destroyed before the connection closes.
 */
#include "platform/storage/Sqlite.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fmt/format.h>
#include <sqlite3.h>

namespace platform::sqlite {
namespace {

/// SQLite's words, and the system's where a file could not be opened.
std::string Describe(sqlite3& database) {
    // The low byte is the primary code; an extended one adds detail above it, as 267 (11 + 256)
    // still means SQLITE_CORRUPT, 11.
    const int code = sqlite3_errcode(&database) & 0xff;
    const int system = code == SQLITE_CANTOPEN ? sqlite3_system_errno(&database) : 0;
    if (system == 0) return sqlite3_errmsg(&database);
    return fmt::format("{} ({})", sqlite3_errmsg(&database), std::strerror(system));
}

}  // namespace

// Text and code are copied out here, so the error stays usable after unwinding has closed the
// connection.
Error::Error(sqlite3& database) : std::runtime_error(Describe(database)), _code(sqlite3_errcode(&database)) {}

bool Error::IsDamage() const {
    return (_code & 0xff) == SQLITE_CORRUPT || (_code & 0xff) == SQLITE_NOTADB;
}

bool Error::IsTooLong() const {
    return (_code & 0xff) == SQLITE_TOOBIG;
}

bool Error::IsBusy() const {
    return (_code & 0xff) == SQLITE_BUSY || (_code & 0xff) == SQLITE_LOCKED;
}

Connection Connect(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // Owned before the result is checked, since SQLite usually hands out a handle even when
    // opening fails, and it must be closed. It is null only when memory ran out.
    Connection connection(opened, sqlite3_close);
    if (!connection) throw std::bad_alloc();
    if (result != SQLITE_OK) throw Error(*connection);
    // A store's schema is the file's, which anyone may have written: nothing in it may run a function with side
    // effects, nor change the file in ways that no statement of the game's would.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // With this the write-ahead log needs no shared-memory file, which a full disk could not give it.
    Execute(*connection, "PRAGMA locking_mode = EXCLUSIVE");
    return connection;
}

bool IsReadOnly(sqlite3& database) {
    return sqlite3_db_readonly(&database, "main") != 0;
}

void LimitLength(sqlite3& database, std::uint64_t bytes) {
    constexpr std::uint64_t Least = 1024, Most = std::numeric_limits<int>::max();
    // Clamped before the cast, as SQLite takes a negative limit for a mere query: a size of 0
    // gives 1024, and the default gives the largest int, which SQLite lowers to its own maximum.
    sqlite3_limit(&database, SQLITE_LIMIT_LENGTH, static_cast<int>(std::clamp(bytes, Least, Most)));
}

void Execute(sqlite3& database, const char* sql) {
    if (sqlite3_exec(&database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw Error(database);
}

void Write(sqlite3& database, const std::string& key, const std::optional<engine::StoredValue>& value) {
    Statement statement(database, value ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
    statement.Bind(1, key);
    // The type held picks the overload of Bind, and the value column has no declared type to
    // convert it, so a float 3 reads back as a real, not an integer.
    if (value) std::visit([&](const auto& content) { statement.Bind(2, content); }, *value);
    statement.Step();
}

Statement::Statement(sqlite3& database, const char* sql) : _database(database) {
    // A failed prepare leaves the statement null, so nothing leaks though the destructor won't
    // run.
    if (sqlite3_prepare_v2(&database, sql, -1, &_statement, nullptr) != SQLITE_OK) throw Error(database);
}

Statement::~Statement() {
    sqlite3_finalize(_statement);
}

void Statement::Bind(int index, int value) {
    sqlite3_bind_int(_statement, index, value);
}

void Statement::Bind(int index, float value) {
    sqlite3_bind_double(_statement, index, value);
}

void Statement::Bind(int index, const std::string& value) {
    // SQLITE_STATIC makes no copy: the string must outlive its use by the statement, so never bind
    // a temporary.
    sqlite3_bind_text(_statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

bool Statement::Step() {
    const int result = sqlite3_step(_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw Error(_database);
    return result == SQLITE_ROW;
}

int Statement::Type(int column) const {
    return sqlite3_column_type(_statement, column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // The length is asked for after the text, which may convert the value, and it keeps embedded
    // zero bytes. A null gives an empty string.
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
}

long long Statement::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(_statement, column);
}

}  // namespace platform::sqlite
