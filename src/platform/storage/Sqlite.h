#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/Storage.h"

struct sqlite3;
struct sqlite3_stmt;

/// The few calls of SQLite's that the store makes, with its errors as exceptions.
namespace platform::sqlite {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

/// The files that SQLite keeps beside a store while it writes it, and would apply to whatever store has its name.
inline constexpr const char* Logs[] = {"-wal", "-journal"};

/// The name of such a file, or of another beside the store.
inline std::filesystem::path Beside(const std::filesystem::path& file, std::string_view ending) {
    return std::filesystem::path(file.string() + std::string(ending));
}

/// The one table of the store, as SQLite keeps the statement that made it.
inline constexpr const char* SettingsTable = "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

class Error : public std::runtime_error {
public:
    explicit Error(sqlite3& database);

    /// The file's content is at fault, rather than the disk, the folder's rights or the memory.
    bool IsDamage() const;
    /// Another program holds the store.
    bool IsBusy() const;
    /// A text, blob or row was longer than the connection allows.
    bool IsTooLong() const;

private:
    int _code;
};

/// Opens a store with SQLite's `flags`; SQLite reads nothing of it before the first statement.
Connection Connect(const std::string& name, int flags);
/// Whether the store was opened to read only, as SQLite does when the file cannot be written.
bool IsReadOnly(sqlite3& database);
/// The longest text, blob or row that the connection makes or reads, in bytes; the most that SQLite allows by default.
void LimitLength(sqlite3& database, std::uint64_t bytes = std::numeric_limits<std::uint64_t>::max());
void Execute(sqlite3& database, const char* sql);
/// Writes or, without a value, deletes one setting.
void Write(sqlite3& database, const std::string& key, const std::optional<engine::StoredValue>& value);

class Statement {
public:
    Statement(sqlite3& database, const char* sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void Bind(int index, int value);
    void Bind(int index, float value);
    void Bind(int index, const std::string& value);

    /// True while there is a row.
    bool Step();

    int Type(int column) const;
    std::string Text(int column) const;
    long long Integer(int column) const;
    double Real(int column) const;

private:
    sqlite3& _database;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace platform::sqlite
