#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/Storage.h"
#include "platform/storage/Sqlite.h"

namespace platform {

/// The stored settings as one key-value table, "settings.db" in the save folder.
///
/// A damaged store is never written again: one that SQLite finds corrupt, that fails its integrity check, that was cut
/// short, or that is not the one table that the game makes. What can still be read from it exactly goes into a new
/// store, which takes its place, and the damaged one is kept beside it (`StoreRepair`). A store that only cannot be
/// opened, for want of rights, memory or a shorter path, is left as it is, and the game does not start on it. A folder
/// that cannot be written is no reason not to play: what can be read is loaded, and commits fail until it can be
/// written again.
class SqliteStorage : public engine::IStorage {
public:
    /// Throws `std::runtime_error` when another copy of the game is using the folder, or the folder that holds the
    /// store through a symbolic link.
    explicit SqliteStorage(std::filesystem::path folder);
    ~SqliteStorage() override;

    /// Throws `std::runtime_error`, with one line for the player, when the store is there but cannot be opened.
    engine::StoredValues Load() override;
    void Commit(const engine::StoredChanges& changes) override;

private:
    struct Damage {
        std::string fault;
        engine::StoredValues kept;
    };

    void LockFolder();
    sqlite3& Writable();
    engine::StoredValues Fresh();
    std::variant<Damage, engine::StoredValues> Examine();
    engine::StoredValues Salvage(const Damage& damage);
    /// Where the damaged store was kept.
    std::filesystem::path Repair(const engine::StoredValues& values) const;
    void FinishRepair() const;
    /// Where the store went, or nothing when it could not be moved.
    std::optional<std::filesystem::path> MoveAside();

    std::filesystem::path _folder;
    std::filesystem::path _file;
    int _lock = -1;       ///< The folder's descriptor, which holds the lock.
    int _storeLock = -1;  ///< The same for the folder that holds the store, when a link leads elsewhere.
    sqlite::Connection _database;
    /// What a damaged store still held, while no repaired one could be written in its place.
    std::optional<engine::StoredValues> _unrepaired;
};

}  // namespace platform
