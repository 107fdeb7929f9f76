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

/// A store of `Numbered` rows in the save folder: half of them in its file, and half in its write-ahead log, as a
/// killed game leaves them.
Texts HalfInTheLog(const std::filesystem::path& folder, int count);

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
    /// Empties the folder, and leaves in it a store of the first `size` bytes.
    void Cut(const std::string& bytes, std::size_t size) const;

    playtest::TemporaryFolder folder;
};

}  // namespace testing_support
