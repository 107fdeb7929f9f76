/*
 * Builds stores in known states, starts the game's settings on them, and compares what a later
 * start reads with what should have survived. Stores with rows in the write-ahead log come from
 * `RawStore`, and cut ones from bytes written straight to the file. Kills run in a forked child,
 * where a hook in place of SQLite's write call counts the writes and raises the signal at a chosen
 * one. The hook and its counters belong to the process, so what the child sets does not reach the
 * test itself.
 */
#include "support/StoreTest.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <set>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Settings.h"
#include "platform/storage/SqliteStorage.h"
#include "support/RawStore.h"

namespace testing_support {

using namespace engine;
namespace fs = std::filesystem;

// Five digits with leading zeros make the order of the keys that of the numbers, and keep the rows
// the same size up to 99999. Row 27 is "value 00027 " and 28 times the letter b.
Texts Numbered(int count) {
    Texts rows;
    for (int n = 0; n < count; ++n)
        rows[fmt::format("setting {:05}", n)] = fmt::format("value {:05} {}", n, std::string(28, 'a' + n % 26));
    return rows;
}

// Gives a count and the first key for each kind of difference, as in "2 missing, from 'setting
// 00003'; ", so that a failure with thousands of rows stays readable.
std::string Differences(const StoredValues& read, const StoredValues& expected) {
    std::vector<std::string> missing, unexpected, changed;
    for (const auto& [key, value] : expected) {
        if (!read.contains(key))
            missing.push_back(key);
        else if (read.at(key) != value)
            changed.push_back(key);
    }
    for (const auto& [key, value] : read) {
        if (!expected.contains(key)) unexpected.push_back(key);
    }
    std::string said;
    for (const auto& [what, keys] :
         {std::pair{"missing", &missing}, {"not expected", &unexpected}, {"other values", &changed}}) {
        if (!keys->empty()) said += fmt::format("{} {}, from '{}'; ", keys->size(), what, keys->front());
    }
    return said;
}

Texts HalfInTheLog(const fs::path& folder, int count) {
    const Texts rows = Numbered(count);
    Texts inFile, inLog;
    // The rows come in key order, so the lower keys fill the file and the rest go to the log. Of 5
    // rows, 2 go to the file and 3 to the log.
    for (const auto& [key, value] : rows) (inFile.size() < rows.size() / 2 ? inFile : inLog)[key] = value;
    RawStore(folder).Create(inFile, {}, inLog);
    return rows;
}

// `count` must be at least 3, or the step is 0 and the loop does not end. With 300 rows, 0, 100
// and 200 change; with 100, also the last, 99.
Texts AFewInTheLog(const fs::path& folder, int count) {
    Texts rows = Numbered(count);
    Texts changed;
    for (int n = 0; n < count; n += count / 3) changed[fmt::format("setting {:05}", n)] = "changed in the log";
    RawStore(folder).Create(rows);
    // A commit after the store is made leaves the old values in the file and the new ones in the
    // log; the rows returned have the new ones.
    RawStore(folder).Commit(changed);
    for (const auto& [key, value] : changed) rows[key] = value;
    return rows;
}

std::size_t CutOfAByte(const std::string& file, const std::string& log) {
    const auto number = [](const std::string& bytes, std::size_t at, std::size_t size) {
        std::size_t value = 0;
        for (std::size_t n = 0; n < size; ++n) value = value << 8 | static_cast<unsigned char>(bytes.at(at + n));
        return value;
    };
    const std::size_t pageSize = number(file, 16, 2) == 1 ? 65536 : number(file, 16, 2);
    std::set<std::size_t> logged;
    // The log is a header of 32 bytes, then frames of 24 bytes and a page each, with the page's
    // number first in the frame. A last frame that is not whole is not counted.
    for (std::size_t at = 32; at + 24 + pageSize <= log.size(); at += 24 + pageSize) logged.insert(number(log, at, 4));
    // Looks from the file's end for a page that is not in the log. With ten pages of 4096 bytes
    // and pages 9 and 10 logged, the cut is at 8 * 4096 - 1 = 32767; the two pages lost after it
    // are in the log.
    for (std::size_t page = file.size() / pageSize; page > 0; --page) {
        if (!logged.contains(page)) return page * pageSize - 1;
    }
    ADD_FAILURE() << "the log holds every page of the file";
    return file.size() - 1;
}

StoredValues Values(const Texts& rows) {
    return StoredValues(rows.begin(), rows.end());
}

// Sorts each row kept into one fault at most, and collects the keys before checking, so that a
// failure lists them together. A row in `dropped` counts as damaged even with its right value.
void ExpectKept(const StoredValues& kept, const Expected& expected) {
    std::vector<std::string> strange, damaged, changed, lost;
    for (const auto& [key, value] : kept) {
        if (!expected.original.contains(key))
            strange.push_back(key);
        else if (expected.dropped.contains(key))
            damaged.push_back(key);
        else if (value != expected.original.at(key))
            changed.push_back(key);
    }
    for (const auto& [key, value] : expected.original) {
        if (expected.othersKept && !expected.dropped.contains(key) && !kept.contains(key)) lost.push_back(key);
    }
    EXPECT_THAT(strange, testing::IsEmpty()) << "were kept, and never stored";
    EXPECT_THAT(damaged, testing::IsEmpty()) << "were kept, though nobody can tell them right";
    EXPECT_THAT(changed, testing::IsEmpty()) << "were kept with other values";
    EXPECT_THAT(lost, testing::IsEmpty()) << "were lost";
}

namespace {

/// Exit statuses of a child that `RunToKill` runs, which a kill should have ended.
constexpr int NotKilled = 3, Threw = 4;

/// SQLite's writes in this process since the hook was set, and the one that kills it, or 0.
int writes = 0, killAt = 0;

// Has the signature of `pwrite`, whose place it takes. The signal comes before the write, so the
// fatal one leaves nothing in the file. With `killAt` at 0 no write matches, as the count is 1 at
// the first.
ssize_t CountedWrite(int descriptor, const void* bytes, size_t size, off_t at) {
    if (++writes == killAt) raise(SIGKILL);
    return pwrite(descriptor, bytes, size, at);
}

/// Where the system has both, SQLite writes through the one for large files. Without a call, SQLite's own again.
void SetWrite(sqlite3_syscall_ptr call) {
    // The default file system layer, whose table of system calls is shared by the connections that
    // use it in this process.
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
    // The child has a copy of memory: test failures that `work` records there are not seen here,
    // and only the way it ends comes back.
    const pid_t child = fork();
    if (child == 0) {
        int status = NotKilled;
        try {
            work();
        } catch (...) {
            // An exception must not leave the child, which would otherwise go on running the tests
            // as a second copy of the program.
            status = Threw;
        }
        // Ends without exit handlers or destructors, which belong to the parent's run, and without
        // flushing copied output buffers.
        _exit(status);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return "it could not be waited for";
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? Killed : fmt::format("signal {}", WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) == NotKilled) return NoKill;
    if (WIFEXITED(status) && WEXITSTATUS(status) == Threw) return "it threw";
    return fmt::format("status {}", WEXITSTATUS(status));
}

// Writes count from 1, so the values from 1 to what `WritesIn` gives for the same work cover its
// kill points. The hook is left in place, as the process is meant to end.
void KillAtWrite(int write) {
    CountWrites(write);
}

int WritesIn(const std::function<void()>& work) {
    CountWrites(0);
    try {
        work();
    } catch (...) {
        // The hook must also go when `work` throws, or SQLite would keep writing through it in the
        // tests that follow.
        SetWrite(nullptr);
        throw;
    }
    SetWrite(nullptr);
    return writes;
}

StoredValues StoreTest::Start() const {
    {
        // Declared before the world that holds its address, so it is destroyed after it. The block
        // closes both before the store is opened again for reading.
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

void StoreTest::ExpectStart(const Expected& expected) const {
    // Taken before the start, as only the lines that it adds count, not those that the test logged
    // earlier.
    const int errors = ErrorsLogged(), told = TimesLogged("failed its check");
    StoredValues kept = Start();
    const auto played = kept.find("played");
    EXPECT_TRUE(played != kept.end() && played->second == StoredValue("yes")) << "the start's setting was not saved";
    ExpectKept(Kept(kept), expected);
    // The name for the first store put aside, so the folder must not hold one from an earlier
    // start.
    const fs::path aside = Store().string() + ".damaged-1";
    if (!expected.fault) {
        EXPECT_EQ(ErrorsLogged(), errors) << "a sound store was taken for damage";
        EXPECT_FALSE(fs::exists(aside));
        return;
    }
    EXPECT_EQ(TimesLogged("failed its check"), told + 1);
    // The reason must follow the bracket directly. As both counts rise by exactly one, it is the
    // same line that gives the failure and its reason.
    EXPECT_EQ(TimesLogged("failed its check (" + *expected.fault), told + 1);
    EXPECT_TRUE(fs::exists(aside));
}

// Takes the write-ahead log and stores put aside along with the store, and leaves the folder
// itself.
void StoreTest::Clear() const {
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
}

void StoreTest::Cut(const std::string& bytes, std::size_t size) const {
    // A log left from an earlier store would otherwise lie beside the new file and could be read
    // as its own.
    Clear();
    std::ofstream(Store(), std::ios::binary) << bytes.substr(0, size);
}

}  // namespace testing_support
