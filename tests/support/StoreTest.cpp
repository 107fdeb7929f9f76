#include "support/StoreTest.h"

#include <csignal>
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

Texts Numbered(int count) {
    Texts rows;
    for (int n = 0; n < count; ++n)
        rows[fmt::format("setting {:05}", n)] = fmt::format("value {:05} {}", n, std::string(28, 'a' + n % 26));
    return rows;
}

StoredValues AsValues(const Texts& rows) {
    return StoredValues(rows.begin(), rows.end());
}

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
    for (const auto& [key, value] : rows) (inFile.size() < rows.size() / 2 ? inFile : inLog)[key] = value;
    RawStore(folder).Create(inFile, 4096, inLog);
    return rows;
}

Texts AFewInTheLog(const fs::path& folder, int count) {
    Texts rows = Numbered(count);
    Texts changed;
    for (int n = 0; n < count; n += count / 3) changed[fmt::format("setting {:05}", n)] = "changed in the log";
    RawStore(folder).Create(rows);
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
    for (std::size_t at = 32; at + 24 + pageSize <= log.size(); at += 24 + pageSize) logged.insert(number(log, at, 4));
    for (std::size_t page = file.size() / pageSize; page > 0; --page) {
        if (!logged.contains(page)) return page * pageSize - 1;
    }
    ADD_FAILURE() << "the log holds every page of the file";
    return file.size() - 1;
}

void KillAfter(const std::function<void()>& stop) {
    const pid_t child = fork();
    if (child == 0) {
        stop();
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
}

void KillAtWrite(int write) {
    static int writes, killAt;
    writes = 0;
    killAt = write;
    const auto counted = +[](int descriptor, const void* bytes, size_t size, off_t at) {
        if (++writes == killAt) raise(SIGKILL);
        return pwrite(descriptor, bytes, size, at);
    };
    // Where the system has both, SQLite writes through the one for large files.
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    for (const char* call : {"pwrite", "pwrite64"})
        files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(counted));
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
