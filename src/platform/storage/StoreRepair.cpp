#include "platform/storage/StoreRepair.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "platform/storage/Sqlite.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool IsThere(const fs::path& file) {
    std::error_code error;
    return fs::symlink_status(file, error).type() != fs::file_type::not_found && !error;
}

/// Whether a log is there with something in it. SQLite makes an empty one when it reads a store kept with one.
bool HoldsAnything(const fs::path& log) {
    std::error_code error;
    return IsThere(log) && !(fs::is_regular_file(log, error) && fs::file_size(log, error) == 0);
}

/// Whether a name for a store is taken, by the store or by one of its logs.
bool IsTaken(const fs::path& store) {
    return IsThere(store) ||
           std::ranges::any_of(sqlite::Logs, [&](const char* log) { return IsThere(sqlite::Beside(store, log)); });
}

void Sync(const fs::path& file, std::error_code& error) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || fsync(descriptor) != 0) error.assign(errno, std::generic_category());
    if (descriptor >= 0) close(descriptor);
}

/// A second name for a file, or, where the disk has no such thing, a copy. A folder in place of a log, which holds
/// nothing of the store, is only moved.
void Keep(const fs::path& file, const fs::path& as) {
    std::error_code error;
    fs::create_hard_link(file, as, error);
    if (error && fs::is_regular_file(file)) {
        fs::copy_file(file, as, error);
        // The copy is then the only one once the new store takes the name.
        if (!error) Sync(as, error);
    }
    if (error && !fs::is_regular_file(file)) fs::rename(file, as, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot keep {} as {}: {}", file.string(), as.string(), error.message()));
}

}  // namespace

StoreRepair::StoreRepair(fs::path file, int folderLock)
    : _file(std::move(file)),
      _writing(sqlite::Beside(_file, ".repairing")),
      _written(sqlite::Beside(_file, ".repaired")),
      _folderLock(folderLock) {}

void StoreRepair::WriteCopy(const engine::StoredValues& values) const {
    RemoveUnfinished();
    // Made here rather than by SQLite, which would not say why it could not be.
    const int made = open(_writing.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (made < 0) throw std::runtime_error(fmt::format("cannot make {}: {}", _writing.string(), std::strerror(errno)));
    close(made);
    try {
        sqlite::Connection copy = sqlite::Connect(_writing.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // A rollback journal leaves the whole store in the one file once it is committed, and synced.
        sqlite::Execute(*copy, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
        sqlite::Execute(*copy, sqlite::SettingsTable);
        sqlite::Execute(*copy, "BEGIN");
        for (const auto& [key, value] : values) sqlite::Write(*copy, key, value);
        sqlite::Execute(*copy, "COMMIT");
    } catch (const std::runtime_error&) {
        RemoveUnfinished();
        throw;
    }
    std::error_code error;
    fs::rename(_writing, _written, error);
    if (error) {
        RemoveUnfinished();
        throw std::runtime_error(fmt::format("cannot name {}: {}", _written.string(), error.message()));
    }
    try {
        MakeDurable();
    } catch (const std::runtime_error&) {
        fs::remove(_written, error);
        throw;
    }
}

fs::path StoreRepair::KeepOriginal() const {
    std::error_code error;
    fs::path aside;
    bool kept = false;
    for (int n = 1; aside.empty() || (!kept && IsTaken(aside)); ++n) {
        aside = fmt::format("{}.damaged-{}", _file.string(), n);
        // A repair that a kill stopped may have kept it already.
        kept = fs::equivalent(_file, aside, error);
    }
    // The store first, so that its second name marks the name as taken, then whichever of its logs lack one.
    if (!kept && IsThere(_file)) Keep(_file, aside);
    for (const char* log : sqlite::Logs) {
        if (HoldsAnything(sqlite::Beside(_file, log)) && !IsThere(sqlite::Beside(aside, log)))
            Keep(sqlite::Beside(_file, log), sqlite::Beside(aside, log));
    }
    MakeDurable();
    return aside;
}

void StoreRepair::DropLogs() const {
    for (const char* log : sqlite::Logs) {
        std::error_code error;
        if (fs::remove(sqlite::Beside(_file, log), error); error)
            throw std::runtime_error(
                fmt::format("cannot remove {}: {}", sqlite::Beside(_file, log).string(), error.message()));
    }
    MakeDurable();
}

void StoreRepair::TakePlace() const {
    std::error_code error;
    fs::rename(_written, _file, error);
    if (error) throw std::runtime_error(fmt::format("cannot put {} in place: {}", _written.string(), error.message()));
    MakeDurable();
}

bool StoreRepair::HasLogs() const {
    return std::ranges::any_of(sqlite::Logs,
                               [&](const char* log) { return HoldsAnything(sqlite::Beside(_file, log)); });
}

bool StoreRepair::IsWaiting() const {
    return engine::files::KindOf(_written) == engine::files::Kind::Regular;
}

void StoreRepair::RemoveUnfinished() const {
    std::error_code ignored;
    fs::remove(_writing, ignored);
    for (const char* log : sqlite::Logs) fs::remove(sqlite::Beside(_writing, log), ignored);
}

/// The folder's list of names is synced too, so that a rename has happened once it returns. A file system that cannot
/// sync a folder says so with EINVAL, and keeps its names in order by itself.
void StoreRepair::MakeDurable() const {
    const fs::path folder = _file.has_parent_path() ? _file.parent_path() : fs::path(".");
    const int synced = _folderLock >= 0 ? _folderLock : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (synced < 0) {
        const int fault = errno;
        throw std::runtime_error(
            fmt::format("cannot open the folder of {} to sync it: {}", _file.string(), std::strerror(fault)));
    }
    const int fault = fsync(synced) == 0 ? 0 : errno;
    if (synced != _folderLock) close(synced);
    if (fault == 0 || fault == EINVAL) return;
    throw std::runtime_error(fmt::format("cannot sync the folder of {}: {}", _file.string(), std::strerror(fault)));
}

}  // namespace platform
