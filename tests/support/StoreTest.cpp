#include "support/StoreTest.h"

#include <csignal>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Settings.h"
#include "platform/storage/SqliteStorage.h"
#include "support/RawStore.h"

namespace testing_support {

using namespace engine;
namespace fs = std::filesystem;

Texts Numbered(int count) {
    Texts rows;
    for (int n = 0; n < count; ++n)
        rows[fmt::format("setting {:05}", n)] = fmt::format("value {:05} {}", n, std::string(28, 'a' + n % 26));
    return rows;
}

Texts HalfInTheLog(const fs::path& folder, int count) {
    const Texts rows = Numbered(count);
    Texts inFile, inLog;
    for (const auto& [key, value] : rows) (inFile.size() < rows.size() / 2 ? inFile : inLog)[key] = value;
    RawStore(folder).Create(inFile, 4096, inLog);
    return rows;
}

namespace {

/// Exit statuses of a child that `RunToKill` runs, which a kill should have ended.
constexpr int NotKilled = 3, Threw = 4;

/// SQLite's writes in this process since the hook was set, and the one that kills it, or 0.
int writes = 0, killAt = 0;

ssize_t CountedWrite(int descriptor, const void* bytes, size_t size, off_t at) {
    if (++writes == killAt) raise(SIGKILL);
    return pwrite(descriptor, bytes, size, at);
}

/// Where the system has both, SQLite writes through the one for large files. Without a call, SQLite's own again.
void SetWrite(sqlite3_syscall_ptr call) {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    for (const char* name : {"pwrite", "pwrite64"}) files->xSetSystemCall(files, name, call);
}

void CountWrites(int kill) {
    writes = 0;
    killAt = kill;
    SetWrite(reinterpret_cast<sqlite3_syscall_ptr>(CountedWrite));
}

}  // namespace

std::string RunToKill(const std::function<void()>& work) {
    std::fflush(nullptr);  // Else what waits to be printed could be printed by both.
    const pid_t child = fork();
    if (child == 0) {
        int status = NotKilled;
        try {
            work();
        } catch (...) {
            status = Threw;
        }
        _exit(status);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return "it could not be waited for";
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? Killed : fmt::format("signal {}", WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) == NotKilled) return NoKill;
    if (WIFEXITED(status) && WEXITSTATUS(status) == Threw) return "it threw";
    return fmt::format("status {}", WEXITSTATUS(status));
}

void KillAtWrite(int write) {
    CountWrites(write);
}

int WritesIn(const std::function<void()>& work) {
    CountWrites(0);
    try {
        work();
    } catch (...) {
        SetWrite(nullptr);
        throw;
    }
    SetWrite(nullptr);
    return writes;
}

StoredValues StoreTest::Start() const {
    {
        platform::SqliteStorage storage(folder.Path());
        World world({.platform = {.storage = &storage}});
        settings::Open();
        settings::SetString("played", "yes");
        world.Step();
    }
    return platform::SqliteStorage(folder.Path()).Load();
}

StoredValues StoreTest::Kept(StoredValues stored) {
    stored.erase("played");
    return stored;
}

void StoreTest::Cut(const std::string& bytes, std::size_t size) const {
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
    std::ofstream(Store(), std::ios::binary) << bytes.substr(0, size);
}

}  // namespace testing_support
