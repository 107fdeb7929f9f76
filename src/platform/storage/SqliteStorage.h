#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/Storage.h"
#include "platform/storage/Sqlite.h"
#include "platform/storage/StoreImage.h"

namespace platform {

/// The stored settings as one key-value table, "settings.db" in the save folder.
///
/// A damaged store is never written again: one that SQLite finds corrupt, at the start or at a commit, that fails its
/// integrity check, that was cut short, or that is not the one table that the game makes. None of its own SQL runs:
/// its schema is held to the game's before SQLite reads anything else of it. What can still be read from it exactly,
/// page by page, goes into a new store, which takes its place, and the damaged one is kept beside it (`StoreRepair`).
/// Through a symbolic link, all of that happens where the link leads, and the link stays. A store that only cannot be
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
    /// Damage that SQLite meets here is handled as at the start: a repaired store takes the place of the damaged
    /// one, with what this game holds on top of what survived.
    void Commit(const engine::StoredChanges& changes) override;

private:
    /// What is wrong with a store, and its pages, to read what survived from.
    struct Damage {
        std::string fault;
        StoreImage image;
    };

    void LockFolder();
    bool IsBeside() const;
    int StoreFolderLock() const;
    sqlite3& Writable();
    /// Leaves the store and its log as they are: closing would otherwise write the log into the store.
    void CloseAsItIs();
    engine::StoredValues Fresh();
    engine::StoredValues PutAside();
    std::optional<std::filesystem::path> ReadableLog() const;
    std::variant<Damage, engine::StoredValues> Examine();
    engine::StoredValues Salvage(Damage damage);
    void CommitRepaired(const engine::StoredChanges& changes);
    /// Where the damaged store was kept.
    std::filesystem::path Repair(const engine::StoredValues& values) const;
    void FinishRepair() const;

    std::filesystem::path _folder;
    std::filesystem::path _file;   ///< "settings.db" in the folder, as the player knows it.
    std::filesystem::path _store;  ///< The file itself, where a symbolic link leads; its logs are beside it.
    int _lock = -1;                ///< The folder's descriptor, which holds the lock.
    int _storeLock = -1;           ///< The same for the folder that holds the store, when a link leads elsewhere.
    sqlite::Connection _database;
    engine::StoredValues _values;  ///< What the store holds, as this game last read or wrote it.
    /// What is wrong with the store in its place, while no repaired one could be written there.
    std::optional<std::string> _damage;
    bool _damagedInPlay = false;
};

}  // namespace platform
