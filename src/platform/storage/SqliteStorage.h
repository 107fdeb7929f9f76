#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/Storage.h"

struct sqlite3;

namespace platform {

/// The stored settings as one key-value table, "settings.db" in the save folder.
///
/// A store that cannot be read is moved aside, never overwritten; so is one that fails SQLite's integrity check when it
/// opens, and the rows that can still be read from it go into the new store. A folder that cannot be written is no
/// reason not to play: what can be read is loaded, and commits fail until it can be written again.
class SqliteStorage : public engine::IStorage {
public:
    /// Throws `std::runtime_error` when another copy of the game is using the folder, or the folder that holds the
    /// store through a symbolic link.
    explicit SqliteStorage(std::filesystem::path folder);
    ~SqliteStorage() override;

    engine::StoredValues Load() override;
    void Commit(const engine::StoredChanges& changes) override;

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    void LockFolder();
    sqlite3& Writable();
    std::optional<engine::StoredValues> LoadWithoutWriting() const;
    engine::StoredValues Salvage(const std::string& fault);
    /// Where the store went, or nothing when it could not be moved.
    std::optional<std::filesystem::path> MoveAside();

    std::filesystem::path _folder;
    std::filesystem::path _file;
    int _lock = -1;       ///< The folder's descriptor, which holds the lock.
    int _storeLock = -1;  ///< The same for the folder that holds the store, when a link leads elsewhere.
    Connection _database;
};

}  // namespace platform
