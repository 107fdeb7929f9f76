#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/Storage.h"
#include "playtest/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace testing_support {

using Texts = std::map<std::string, std::string>;

/// Rows of short keys and texts, each of whose cells is the four bytes of its sizes and types, the key and the text,
/// four bytes more on an interior page for the page that it leads to.
Texts Numbered(int count);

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

/// The texts as the settings that the game reads from them.
engine::StoredValues Values(const Texts& rows);

/// What a start must make of a store.
struct Expected {
    engine::StoredValues original;  ///< The rows that may be kept, each only with its own value.
    std::set<std::string> dropped;  ///< Rows of `original` that must not be kept.
    bool othersKept = true;         ///< Whether every other row of `original` must be kept.
    /// What the one line for a damaged store says; nothing for a sound store, which nothing may put aside.
    std::optional<std::string> fault;
};

/// Every row kept is one that was stored, that the damage left whole, and with its own value, and with `othersKept`
/// every row that the damage left whole is kept.
void ExpectKept(const engine::StoredValues& kept, const Expected& expected);

/// What `RunToKill` says of a process that a kill ended, and of one that the work left to end by itself.
inline constexpr char Killed[] = "killed", NoKill[] = "no kill came";
/// Runs `work` in a process of its own, which a kill must end, as a player's machine may stop a game at any moment:
/// the work's own `raise(SIGKILL)`, or `KillAtWrite`. Says how it ended: `Killed`, `NoKill`, or what else.
std::string RunToKill(const std::function<void()>& work);
/// Has SQLite's `write`-th write in this process kill it before it is made, as a kill in the middle of a commit or a
/// checkpoint would. For a process that `RunToKill` runs.
void KillAtWrite(int write);
/// How many writes SQLite makes in `work`, counted as `KillAtWrite` counts them.
int WritesIn(const std::function<void()>& work);

/// A save folder for one store, and the start of the game's settings on it.
class StoreTest : public CheckedTest {
protected:
    std::filesystem::path Store() const { return folder.Path() / "settings.db"; }

    /// One start of the game on the folder, with a setting changed; then what the next start reads.
    engine::StoredValues Start() const;
    /// The rows as the game reads them, less the one that the start wrote.
    static engine::StoredValues Kept(engine::StoredValues stored);
    /// Starts the game on the folder, as `Start` does, and checks the rows that the next start reads, that the
    /// setting that the start changed was saved, and that a damaged store, and only that, was put aside with one line
    /// that says why.
    void ExpectStart(const Expected& expected) const;
    void Clear() const;
    /// Empties the folder, and leaves in it a store of the first `size` bytes.
    void Cut(const std::string& bytes, std::size_t size) const;

    playtest::TemporaryFolder folder;
};

}  // namespace testing_support
