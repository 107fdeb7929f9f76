#include <fstream>

#include "engine/core/Files.h"
#include "engine/storage/Settings.h"
#include "platform/storage/SqliteStorage.h"
#include "playtest/TemporaryFolder.h"
#include "support/RawStore.h"
#include "support/StoreBytes.h"
#include "support/StoreTest.h"

// Stores that tools/storefuzz found the start to fail on, each cut down to a store that SQLite writes and the few
// bytes that were changed in it.
namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using testing_support::Texts;

/// A store's file and its write-ahead log, as bytes to change.
struct Files {
    std::string store, log;
};

/// A long text, as the game's record of a level in play is: its overflow pages are spread over the store's pages of
/// 4096 bytes.
std::string Record(std::size_t size) {
    std::string text = "{\"Level\":12,\"Figures\":[";
    while (text.size() < size) text += fmt::format("{{\"ID\":{},\"Cell\":[{},{}]}},", text.size() % 997, 3, 4);
    return text.substr(0, size);
}

class StoreFuzzCasesTest : public testing_support::StoreTest {};

// Each case keeps exactly the rows that its change went through no byte of, nor of what leads to them.
TEST_F(StoreFuzzCasesTest, AChangedStoreStartsAndKeepsExactlyTheRowsThatTheChangeLeftWhole) {
    const std::string record = Record(20000), logged = Record(9000);
    const struct {
        const char* change;
        Texts inFile;
        Texts inLog;
        std::function<void(Files&)> damage;
        Texts survivors;
    } cases[] = {
        // A file of no bytes is a store not written yet.
        {"the store cut to nothing, without a log", {{"Level", "12"}}, {}, [](Files& files) { files.store.clear(); }},
        {"the schema's format number beyond what SQLite reads",
         {{"Level", "12"}, {"MoneyAmount", "345"}},
         {},
         [](Files& files) { files.store[47] = 5; },
         {{"Level", "12"}, {"MoneyAmount", "345"}}},
        // The schema's cell, the last on the first page, made to claim a value far longer than the store. The log's
        // commit changed only the table's leaf, so the first page is the file's, and its schema leads to every row.
        {"a schema's cell that claims more bytes than the store has",
         {{"Level", "12"}},
         {{"MoneyAmount", "345"}},
         [](Files& files) {
             const std::size_t cell =
                 static_cast<unsigned char>(files.store[108]) << 8 | static_cast<unsigned char>(files.store[109]);
             // A payload of 1.5 MB, and a record header whose type of the first field is a text of 400 kB.
             files.store.replace(cell, 9, "\xde\xbc\x08\xff\x1d\x1e\xb1\x81\x0f");
         },
         {}},
        // The log holds the first page, which SQLite reads rather than the file's: nothing that is read was changed.
        {"the store's first bytes, under a log that holds its first page",
         {{"Level", "12"}},
         {{"previous_game", record}},
         [](Files& files) { files.store[0] = 'X'; },
         {{"Level", "12"}, {"previous_game", record}}},
        // Its last overflow page is then missing, and SQLite reads one of zeros in its place. The log holds the first
        // page, the leaf and the other long value's chain.
        {"the store's first bytes and the last page of a long value in the file",
         {{"Level", "12"}, {"previous_game", record}},
         {{"MoneyAmount", logged}},
         [](Files& files) {
             files.store[0] = 'X';
             files.store.resize(files.store.size() - 4096);
         },
         {{"Level", "12"}, {"MoneyAmount", logged}}},
        // The last chain in the file cut inside its third page, whose link was made to lead on into the other chain
        // at its fourth: the two would end on one page with the pages that each needs, but one runs through a page
        // that is not whole.
        {"a chain cut inside a page whose link leads on into another chain",
         {{"Level", "12"}, {"MoneyAmount", record}, {"previous_game", record}},
         {},
         [&](Files& files) {
             std::map<std::string, std::vector<testing_support::StoreBytes::Page>> chains;
             for (const auto& cell : testing_support::StoreBytes(Store()).Rows()) chains[cell.key] = cell.overflow;
             const auto& cut = chains["MoneyAmount"];
             const auto& other = chains["previous_game"];
             ASSERT_EQ(cut.size(), other.size());
             ASSERT_EQ(cut.back() * 4096, files.store.size()) << "the coins' chain is not the last";
             const std::size_t third = (cut[2] - 1) * 4096;
             for (int n = 0; n < 4; ++n)
                 files.store[third + static_cast<std::size_t>(n)] = static_cast<char>(other[3] >> (24 - 8 * n));
             files.store.resize(third + 4095);
         },
         {{"Level", "12"}, {"previous_game", record}}},
    };
    for (const auto& [change, inFile, inLog, damage, survivors] : cases) {
        SCOPED_TRACE(change);
        Clear();
        testing_support::RawStore(folder.Path()).Create(inFile, {}, inLog);
        const fs::path log = Store().string() + "-wal";
        Files files{*files::ReadIfThere(Store()), files::ReadIfThere(log).value_or("")};
        ASSERT_EQ(files.log.empty(), inLog.empty());
        damage(files);
        std::ofstream(Store(), std::ios::binary) << files.store;
        if (!inLog.empty()) std::ofstream(log, std::ios::binary) << files.log;

        std::optional<StoredValues> kept;
        EXPECT_NO_THROW(kept = Kept(Start()));
        if (!kept) continue;
        testing_support::ExpectKept(*kept, {.original = testing_support::Values(survivors)});
    }
}

}  // namespace
}  // namespace platform
