#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/Storage.h"

namespace platform {

/// Replaces a damaged store by a new one that holds what could be read from it, in steps that a kill may stop at any
/// point: before the last one the damaged store is still in its place, to be repaired again at the next start, and
/// from then on the repaired one is. The new store is written beside it and made durable first; then the damaged one
/// is kept as "settings.db.damaged-N", by a second name, and only then is the new one renamed into its place.
class StoreRepair {
public:
    /// `folderLock` is the descriptor of the folder that holds `file`, through which renames in it are made durable;
    /// with -1, the folder is opened for each of them.
    StoreRepair(std::filesystem::path file, int folderLock);

    /// Writes the new store beside the damaged one. Throws `std::runtime_error` when it cannot, and leaves nothing.
    void WriteCopy(const engine::StoredValues& values) const;
    /// Gives the damaged store, and its logs, a second name; returns that name. A store that already has one keeps it,
    /// and the logs of a store that is gone are kept by themselves.
    std::filesystem::path KeepOriginal() const;
    /// Removes the damaged store's logs, which SQLite would apply to whatever store has its name. The new one holds
    /// what they held.
    void DropLogs() const;
    /// Renames the new store into the place of the damaged one.
    void TakePlace() const;

    /// Whether a log that holds anything is beside the store.
    bool HasLogs() const;
    /// Whether a new store was written and a kill kept it from its place.
    bool IsWaiting() const;
    /// What is left of a copy that a kill stopped while it was being written.
    void RemoveUnfinished() const;

private:
    void MakeDurable() const;

    std::filesystem::path _file;
    std::filesystem::path _writing;  ///< The new store while it is written.
    std::filesystem::path _written;  ///< The new store, whole and durable, until it is in place.
    int _folderLock;
};

}  // namespace platform
