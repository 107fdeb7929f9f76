#include <fstream>

#include "engine/storage/Storage.h"
#include "support/RawStore.h"
#include "support/StoreBytes.h"
#include "support/StoreTest.h"

// Stores that SQLite lays out otherwise than the game does, sound and damaged.
namespace platform {
namespace {

using namespace engine;
using testing_support::Expected;
using testing_support::Numbered;
using testing_support::RawStore;
using testing_support::StoreBytes;
using testing_support::StoreLayout;
using testing_support::Texts;
using testing_support::Values;
namespace fs = std::filesystem;

/// Keys whose order in the bytes of each UTF-16 differs from their order in UTF-8, which is that of their code
/// points, and texts beyond ASCII.
Texts Unicode() {
    return {{"key \u00ff", "\u00ff"},
            {"key \u0101", "a long \u0101"},
            {"key \uff5e", "a wave \uff5e"},
            {"key \U0001d11e", "a clef \U0001d11e, in two units of UTF-16"}};
}

Texts Merged(Texts rows, const Texts& more) {
    rows.insert(more.begin(), more.end());
    return rows;
}

class StoreLayoutsTest : public testing_support::StoreTest {};

TEST_F(StoreLayoutsTest, ASoundStoreOfAnyLayoutThatSQLiteWritesIsReadInPlace) {
    Texts rows = Merged(Numbered(300), Unicode());
    rows["previous_game"] = std::string(9000, 'r');
    /// What the header says of the layout.
    struct Field {
        std::size_t at, size;
        std::uint64_t value;
    };
    const struct {
        const char* layout;
        StoreLayout made;
        std::optional<Field> header;
        std::size_t appended = 0;  ///< Bytes of zeros after the last page.
    } cases[] = {
        {"texts in UTF-16le", {.pragmas = "PRAGMA encoding = 'UTF-16le'"}, Field{56, 4, 2}},
        {"texts in UTF-16be", {.pragmas = "PRAGMA encoding = 'UTF-16be'"}, Field{56, 4, 3}},
        {"1,000 bytes of zeros after the last page", {}, {}, 1000},
        {"a file that grows by 64 KiB", {.chunkSize = 65536}, {}},
        {"pages of 512 bytes", {.pageSize = 512}, Field{16, 2, 512}},
        {"pages of 64 KiB", {.pageSize = 65536}, Field{16, 2, 1}},
        {"32 bytes kept at the end of each page", {.reservedBytes = 32}, Field{20, 1, 32}},
        // The largest root's page, the table's, after the first page of pointers to parents.
        {"full auto-vacuum", {.pragmas = "PRAGMA auto_vacuum = FULL"}, Field{52, 4, 3}},
        {"incremental auto-vacuum", {.pragmas = "PRAGMA auto_vacuum = INCREMENTAL"}, Field{64, 4, 1}},
        {"the legacy file format", {.legacyFormat = true}, Field{44, 4, 1}},
    };
    for (const auto& [layout, made, header, appended] : cases) {
        SCOPED_TRACE(layout);
        Clear();
        RawStore(folder.Path()).Create(rows, made);
        std::ofstream(Store(), std::ios::binary | std::ios::app) << std::string(appended, '\0');
        const StoreBytes store(Store());
        if (header) {
            EXPECT_EQ(store.Get(header->at, header->size), header->value) << "SQLite laid the store out otherwise";
        } else {
            const std::size_t pageSize = store.Get(16, 2);
            EXPECT_GT(store.bytes.size(), store.Get(28, 4) * pageSize) << "the file is no longer than its pages";
        }
        ExpectStart({.original = Values(rows)});
        EXPECT_EQ(RawStore(folder.Path()).Check(), "ok");
    }
}

// Keys are ordered by their bytes in the store's encoding, and given back in UTF-8.
TEST_F(StoreLayoutsTest, AUtf16StoreCutShortKeepsItsSurvivingRows) {
    const Texts rows = Merged(Numbered(300), Unicode());
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        SCOPED_TRACE(encoding);
        Clear();
        RawStore(folder.Path()).Create(rows, {.pragmas = fmt::format("PRAGMA encoding = '{}'", encoding)});
        StoreBytes store(Store());
        EXPECT_EQ(store.Levels(), 2);
        std::map<std::string, std::string> keys;
        for (const auto& [key, value] : rows) keys[store.Encoded(key)] = key;
        // The last page is a leaf, whose rows the cut takes away.
        Expected expected{.original = Values(rows), .fault = "it was cut short"};
        for (const StoreBytes::Cell& cell : store.Rows()) {
            if (cell.page == store.PageCount()) expected.dropped.insert(keys.at(cell.key));
        }
        EXPECT_FALSE(expected.dropped.empty());
        for (const auto& [key, value] : Unicode()) EXPECT_FALSE(expected.dropped.contains(key)) << key;
        store.Save(Store(), store.bytes.size() - store.Get(16, 2));
        ExpectStart(expected);
    }
}

// SQLite reads the texts of a store in its header's encoding: in another one, it finds the schema malformed, or the
// settings in other texts than those written.
TEST_F(StoreLayoutsTest, AHeaderWhoseEncodingTheSchemaDoesNotBearOutIsDamageAndTheRowsAreKept) {
    const Texts rows = Merged(Numbered(40), Unicode());
    const struct {
        const char* encoding;
        std::uint64_t stated;
    } cases[] = {{"UTF-8", 2}, {"UTF-16le", 1}, {"UTF-16be", 2}};
    for (const auto& [encoding, stated] : cases) {
        SCOPED_TRACE(fmt::format("{}, stated as {}", encoding, stated));
        Clear();
        RawStore(folder.Path()).Create(rows, {.pragmas = fmt::format("PRAGMA encoding = '{}'", encoding)});
        StoreBytes store(Store());
        store.Set(56, 4, stated);
        store.Save(Store());
        ExpectStart({.original = Values(rows), .fault = ""});
    }
}

}  // namespace
}  // namespace platform
