#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/storage/Storage.h"
#include "playtest/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace testing_support {

using Texts = std::map<std::string, std::string>;

/// Rows of short keys and texts, each of whose cells is the four bytes of its sizes and types, the key and the text,
/// four bytes more on an interior page for the page that it leads to.
Texts Numbered(int count);

engine::StoredValues AsValues(const Texts& rows);
/// How the rows that a start read differ from those expected, in a line: empty when they are the same.
std::string Differences(const engine::StoredValues& read, const engine::StoredValues& expected);

/// A store of `Numbered` rows in the save folder: half of them in its file, and half in its write-ahead log, as a
/// killed game leaves them.
Texts HalfInTheLog(const std::filesystem::path& folder, int count);

/// A store of `Numbered` rows in the save folder, whose file holds them all and whose write-ahead log a few of them
/// with new values, as a killed game leaves them: most of the file's pages are not in the log.
Texts AFewInTheLog(const std::filesystem::path& folder, int count);

/// The length of a store's file, beside its write-ahead log, that takes the last byte of a page from it: of the last
/// page that the log does not hold, as a page that the log holds is read from there, and a cut of its copy in the file
/// loses nothing.
std::size_t CutOfAByte(const std::string& file, const std::string& log);

/// Runs `stop` in a process of its own, which is then killed, as a player's machine may stop a game at any moment.
void KillAfter(const std::function<void()>& stop);
/// Has SQLite's `write`-th write in this process kill it before it is made, as a kill in the middle of a commit or a
/// checkpoint would. For a process that `KillAfter` runs.
void KillAtWrite(int write);

/// A save folder for one store, and the start of the game's settings on it.
class StoreTest : public CheckedTest {
protected:
    std::filesystem::path Store() const { return folder.Path() / "settings.db"; }

    /// One start of the game on the folder, with a setting changed; then what the next start reads.
    engine::StoredValues Start() const;
    /// The rows as the game reads them, less the one that the start wrote.
    static engine::StoredValues Kept(engine::StoredValues stored);
    /// Empties the folder, and leaves in it a store of the first `size` bytes.
    void Cut(const std::string& bytes, std::size_t size) const;

    playtest::TemporaryFolder folder;
};

}  // namespace testing_support
