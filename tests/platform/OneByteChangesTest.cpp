#include <fmt/format.h>

#include "engine/storage/Storage.h"
#include "support/RawStore.h"
#include "support/StoreBytes.h"
#include "support/StoreTest.h"

// Stores that SQLite wrote, each with one byte changed where it leads the reader of damaged pages astray, and the rows
// that must survive it.
namespace platform {
namespace {

using namespace engine;
using testing_support::Expected;
using testing_support::Numbered;
using testing_support::RawStore;
using testing_support::StoreBytes;
using testing_support::Texts;
using testing_support::Values;

const StoreBytes::Cell& CellOf(const std::vector<StoreBytes::Cell>& cells, const std::string& key) {
    const auto cell = std::ranges::find(cells, key, &StoreBytes::Cell::key);
    EXPECT_NE(cell, cells.end()) << key << " has no cell";
    return cell == cells.end() ? cells.front() : *cell;
}

/// The cell of a leaf that ends at the page's end: the first that SQLite wrote there.
const StoreBytes::Cell& EndCell(const std::vector<StoreBytes::Cell>& cells, StoreBytes::Page leaf) {
    const StoreBytes::Cell* end = nullptr;
    for (const StoreBytes::Cell& cell : cells) {
        if (cell.page == leaf && (!end || cell.at > end->at)) end = &cell;
    }
    return *end;
}

/// Leads a cell's pointer to `at` in the file, which one changed byte of the pointer must reach.
void LeadTo(StoreBytes& store, const StoreBytes::Cell& cell, std::size_t at) {
    const std::size_t was = store.Get(cell.pointer, 2), is = at - store.Offset(cell.page);
    EXPECT_TRUE(was >> 8 == is >> 8 || (was & 0xff) == (is & 0xff))
        << "more than one byte from " << was << " to " << is;
    store.Set(cell.pointer, 2, is);
}

/// An insert of these rows in this order, in one statement.
std::string Insert(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string sql = "INSERT INTO settings VALUES ";
    for (const auto& [key, literal] : rows)
        sql += fmt::format("{}('{}', {})", &key == &rows.front().first ? "" : ", ", key, literal);
    return sql + ";";
}

std::vector<std::pair<std::string, std::string>> Literals(const Texts& rows) {
    std::vector<std::pair<std::string, std::string>> literals;
    for (const auto& [key, value] : rows) literals.emplace_back(key, "'" + value + "'");
    return literals;
}

class OneByteChangesTest : public testing_support::StoreTest {
protected:
    void Sql(const std::string& sql) const { RawStore(folder.Path()).Run(sql); }

    /// 18 rows of the game's table on its one leaf. SQLite puts each cell before the one written before it, so that
    /// the tenth key's is at the page's end, and those of the first and the last keys follow it, within a byte of its
    /// pointer.
    Texts OneLeaf() const {
        const Texts rows = Numbered(18);
        std::vector<std::pair<std::string, std::string>> order = Literals(rows);
        std::swap(order[0], order[9]);   // The tenth first,
        std::swap(order[1], order[9]);   // then the first,
        std::swap(order[2], order[17]);  // then the last.
        RawStore(folder.Path()).Create({});
        Sql("BEGIN;" + Insert(order) + "COMMIT");
        StoreBytes store(Store());
        EXPECT_EQ(store.Levels(), 1);
        EXPECT_EQ(EndCell(store.Rows(), store.Root()).key, "setting 00009");
        return rows;
    }

    /// The end cell's pointer leads to the cell of another key instead, which its own pointer leads to as well.
    Expected AnEndCellsPointerTo(const std::string& other) const {
        const Texts rows = OneLeaf();
        StoreBytes store(Store());
        const std::vector<StoreBytes::Cell> cells = store.Rows();
        const StoreBytes::Cell& end = EndCell(cells, store.Root());
        LeadTo(store, end, CellOf(cells, other).at);
        store.Save(Store());
        return {.original = Values(rows), .dropped = {end.key}, .fault = ""};
    }

    /// The end cell's record is then a byte longer than its cell says.
    Expected AnEndCellOneByteShorter() const {
        const Texts rows = OneLeaf();
        StoreBytes store(Store());
        const std::vector<StoreBytes::Cell> cells = store.Rows();
        const StoreBytes::Cell& end = EndCell(cells, store.Root());
        --store.bytes[end.at];
        store.Save(Store());
        return {.original = Values(rows), .dropped = {end.key}, .fault = ""};
    }

    /// A byte of the store's own header, which names the format and gives the size of its pages and how many bytes
    /// at their end hold no data: the pages bear out what it was.
    Expected AHeaderByte(std::size_t at, unsigned char bits) const {
        const Texts rows = OneLeaf();
        StoreBytes store(Store());
        store.bytes[at] = static_cast<char>(store.bytes[at] ^ bits);
        store.Save(Store());
        return {.original = Values(rows), .fault = ""};
    }

    /// Neither of two equal keys can be told to be the real one.
    Expected AKeyMadeEqualToTheOneBeforeIt() const {
        const Texts rows = OneLeaf();
        StoreBytes store(Store());
        store.bytes[store.Find("setting 00005") + 12] = '4';
        store.Save(Store());
        return {.original = Values(rows), .dropped = {"setting 00004", "setting 00005"}, .fault = ""};
    }

    /// Level was 3.0, a real of eight bytes, and then 7, of one, in a commit that first deleted two spare rows. SQLite,
    /// told not to wipe what it frees, joins Level's old cell to the free block of the spare row under it, which keeps
    /// the old cell whole, and puts the new one into the first free block that takes it, the other spare row's. Level's
    /// pointer is then led to the old cell.
    Expected AnOldCopyInAFreeBlock() const {
        const Texts rows = Numbered(17);
        std::vector<std::pair<std::string, std::string>> order = {{"Level", "3.0"},
                                                                  {"spare 2", "'a value freed after the other'"}};
        // A row between the spare ones keeps their free blocks apart, and one after them keeps the first from the
        // cells' area, which it would otherwise join.
        for (const auto& row : Literals(rows)) {
            order.push_back(row);
            if (order.size() == 3) order.emplace_back("spare 1", "'a value freed first of all'");
        }
        RawStore(folder.Path()).Create({});
        Sql("PRAGMA secure_delete = OFF; BEGIN;" + Insert(order) +
            "COMMIT; BEGIN; DELETE FROM settings WHERE key IN ('spare 1', 'spare 2');"
            "UPDATE settings SET value = 7 WHERE key = 'Level'; COMMIT");
        StoreBytes store(Store());
        // The old cell: its record's size, its header of three bytes, the key and the real.
        const std::size_t old = store.Find(std::string("\x10\x03\x17\x07Level\x40\x08\0\0\0\0\0\0", 17));
        LeadTo(store, CellOf(store.Rows(), "Level"), old);
        store.Save(Store());
        Expected expected{.original = Values(rows), .dropped = {"Level"}, .fault = ""};
        expected.original.emplace("Level", 7);
        return expected;
    }

    /// 3,004 rows on pages of 512 bytes, in a tree of four levels, and the pages of a table that was dropped on the
    /// list of free pages. That table was made first, so that the numbers of its pages are small: one of them, on the
    /// list's first trunk, is changed to the root's in its last byte.
    Expected AFreePageNamedAsTheRoot() const {
        const Texts rows = Numbered(3004);
        RawStore(folder.Path()).Create({}, {.pageSize = 512});
        Sql("CREATE TABLE spare (x); INSERT INTO spare VALUES (zeroblob(20000)); BEGIN;" + Insert(Literals(rows)) +
            "COMMIT; DROP TABLE spare");
        StoreBytes store(Store());
        EXPECT_EQ(store.Levels(), 4);
        const std::size_t trunk = store.Offset(static_cast<StoreBytes::Page>(store.Get(32, 4)));
        EXPECT_GT(store.Get(trunk + 4, 4), 10u) << "pages on the first trunk";
        const std::size_t entry = trunk + 8;
        EXPECT_LT(store.Get(entry, 4), 256u);
        store.Set(entry + 3, 1, store.Root());
        store.Save(Store());
        return {.original = Values(rows), .fault = ""};
    }

    /// 204 rows on pages of 4 KiB, in a root over leaves. On a leaf, the end cell's pointer is led to the cell of a
    /// key at least two places after its own, whose own pointer leads to it as well.
    Expected ALeafsEndCellsPointerUnderAnInteriorRoot() const {
        const Texts rows = Numbered(204);
        RawStore(folder.Path()).Create(rows);
        StoreBytes store(Store());
        EXPECT_EQ(store.Levels(), 2);
        const std::vector<StoreBytes::Cell> cells = store.Rows();
        for (const StoreBytes::Page leaf : store.Leaves()) {
            const StoreBytes::Cell& end = EndCell(cells, leaf);
            const std::size_t high = (end.at - store.Offset(leaf)) >> 8;
            for (const StoreBytes::Cell& other : cells) {
                if (other.page != leaf || other.pointer < end.pointer + 4 ||
                    (other.at - store.Offset(leaf)) >> 8 != high)
                    continue;
                LeadTo(store, end, other.at);
                store.Save(Store());
                return {.original = Values(rows), .dropped = {end.key}, .fault = ""};
            }
        }
        ADD_FAILURE() << "no leaf has a cell of a later key within a byte of its end cell's pointer";
        return {};
    }

    /// The first cell of the interior root, whose row and the leaf below it are then led to by nothing: the next
    /// cell, which two pointers lead to side by side, is one place in the order.
    Expected AnInteriorPointerToTheNextCell() const {
        const Texts rows = Numbered(204);
        RawStore(folder.Path()).Create(rows);
        StoreBytes store(Store());
        EXPECT_EQ(store.Levels(), 2);
        std::vector<StoreBytes::Cell> interior;
        for (const StoreBytes::Cell& cell : store.Rows()) {
            if (cell.page == store.Root()) interior.push_back(cell);
        }
        std::ranges::sort(interior, {}, &StoreBytes::Cell::pointer);
        EXPECT_GE(interior.size(), 2u);
        if (interior.size() < 2) return {};
        const StoreBytes::Cell &first = interior[0], &next = interior[1];
        std::set<std::string> dropped{first.key};
        const auto below = static_cast<StoreBytes::Page>(store.Get(first.at, 4));
        for (const StoreBytes::Cell& cell : store.Rows()) {
            if (cell.page == below) dropped.insert(cell.key);
        }
        store.Set(first.pointer, 2, next.at - store.Offset(store.Root()));
        store.Save(Store());
        return {.original = Values(rows), .dropped = dropped, .fault = ""};
    }
};

TEST_F(OneByteChangesTest, AChangedByteDropsOnlyTheRowsThatItGoesThrough) {
    const struct {
        const char* change;
        std::function<Expected()> make;
    } cases[] = {
        {"the end cell's pointer to the cell of the first key", [&] { return AnEndCellsPointerTo("setting 00000"); }},
        {"the end cell's pointer to the cell of the last key", [&] { return AnEndCellsPointerTo("setting 00017"); }},
        {"the end cell's size one less", [&] { return AnEndCellOneByteShorter(); }},
        {"a key made equal to the one before it", [&] { return AKeyMadeEqualToTheOneBeforeIt(); }},
        {"a pointer into a free block that holds an old copy of its row", [&] { return AnOldCopyInAFreeBlock(); }},
        {"a free page on the list named as the root", [&] { return AFreePageNamedAsTheRoot(); }},
        {"a leaf's end cell's pointer, under an interior root",
         [&] { return ALeafsEndCellsPointerUnderAnInteriorRoot(); }},
        {"an interior cell's pointer to the next cell", [&] { return AnInteriorPointerToTheNextCell(); }},
        {"a letter of the header's name of the format", [&] { return AHeaderByte(3, 0x20); }},
        {"the high byte of the page size", [&] { return AHeaderByte(16, 0x01); }},
        {"the low byte of the page size", [&] { return AHeaderByte(17, 0x80); }},
        {"the count of reserved bytes at each page's end", [&] { return AHeaderByte(20, 0x20); }},
    };
    for (const auto& [change, make] : cases) {
        SCOPED_TRACE(change);
        Clear();
        ExpectStart(make());
    }
}

}  // namespace
}  // namespace platform
