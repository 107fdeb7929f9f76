/*
 * Reads and edits a SQLite file as plain bytes held in memory, without SQLite's help. Reading
 * starts at the schema on page 1, which gives the root of the settings tree; a recursive walk goes
 * down from there and decodes the cells it meets. Writing goes the other way: a cell is built as a
 * string first, then laid on a page together with others. Positions are offsets in the whole file,
 * not in a page, and are found anew at each call, so a change to the bytes shows in the next walk
 * but not in cells returned before it.
 */
#include "support/StoreBytes.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Files.h"

namespace testing_support {
namespace {

/// The kinds of interior page, and the leaf of an index tree, which a table without rowid is.
constexpr unsigned char IndexInterior = 2, TableInterior = 5, IndexLeaf = 10;
/// SQLite's trees are never deeper than this.
constexpr int DeepestTree = 20;

// Moves `at` past the number, so that calls in a row read fields in a row. The bytes 0x81 0x00
// give 1 << 7 | 0 = 128. Running off the end of the bytes throws, through `at()`.
std::uint64_t ReadVarint(const std::string& bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int n = 0; n < 9; ++n) {
        const auto byte = static_cast<unsigned char>(bytes.at(at++));
        // Eight bytes of seven bits make 56, so the ninth gives all of its eight bits to fill 64
        // and has no bit to say that more follow.
        if (n == 8) return value << 8 | byte;
        value = value << 7 | (byte & 0x7fu);
        if ((byte & 0x80u) == 0) break;
    }
    return value;
}

/// How many bytes a field of a record's serial type takes.
std::uint64_t FieldSize(std::uint64_t type) {
    // Types 8 and 9 stand for the numbers 0 and 1 themselves and take no bytes. From 12 on, the
    // size is in the type, even for blobs and odd for texts; the division drops the odd one, so 19
    // gives 7 / 2 = 3 bytes.
    constexpr std::uint64_t Sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
    return type < std::size(Sizes) ? Sizes[type] : (type - 12) / 2;
}

/// The serial type of a text of `size` bytes.
std::uint64_t TextType(std::uint64_t size) {
    return 13 + 2 * size;
}

/// A number below 2^56 as SQLite writes it in a record: seven bits a byte, most significant first.
std::string Varint(std::uint64_t value) {
    // Built from the lowest seven bits up and then turned around, so the byte made first ends up
    // last and is the one without the high bit: 128 becomes 0x00, 0x81 and is returned as 0x81
    // 0x00. The loop runs at least once, as zero still takes a byte.
    std::string reversed;
    do {
        reversed += static_cast<char>((value & 0x7f) | (reversed.empty() ? 0 : 0x80));
        value >>= 7;
    } while (value != 0);
    return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

// The store must exist. `bytes` is declared before `_pageSize` and so is filled first, which lets
// the body read the header; `Get` needs no page size.
StoreBytes::StoreBytes(const std::filesystem::path& store) : bytes(*engine::files::ReadIfThere(store)), _pageSize(0) {
    const std::size_t stored = Get(16, 2);
    // The field has two bytes, too few for 65536, which is written as 1.
    _pageSize = stored == 1 ? 65536 : stored;
}

void StoreBytes::Save(const std::filesystem::path& store, std::size_t size) const {
    std::ofstream(store, std::ios::binary | std::ios::trunc) << bytes.substr(0, size);
}

std::uint64_t StoreBytes::Get(std::size_t at, std::size_t size) const {
    std::uint64_t value = 0;
    for (std::size_t n = 0; n < size; ++n) value = value << 8 | static_cast<unsigned char>(bytes.at(at + n));
    return value;
}

// Fills from the last byte back, and drops the high bits that do not fit: 65536 in two bytes is
// written as 0.
void StoreBytes::Set(std::size_t at, std::size_t size, std::uint64_t value) {
    for (std::size_t n = size; n-- > 0; value >>= 8) bytes.at(at + n) = static_cast<char>(value & 0xff);
}

// An interior page's header is four bytes longer, for the page that follows its last cell. The
// type byte must therefore be right before this is called.
std::size_t StoreBytes::PointersOf(Page page) const {
    const std::size_t header = HeaderOf(page);
    const auto type = static_cast<unsigned char>(bytes.at(header));
    return header + (type == IndexInterior || type == TableInterior ? 12 : 8);
}

// The pointers count from the start of the page, not from its header, which makes a difference on
// page 1.
std::vector<std::size_t> StoreBytes::CellsOf(Page page) const {
    std::vector<std::size_t> cells;
    for (std::size_t n = 0; n < Get(HeaderOf(page) + 3, 2); ++n)
        cells.push_back(Offset(page) + Get(PointersOf(page) + 2 * n, 2));
    return cells;
}

// Takes page 1 for a leaf that holds the whole schema. On failure the test goes on with page 0,
// which `Walk` turns away.
StoreBytes::Page StoreBytes::Root() const {
    // The schema is a table kept by rowid: each cell is its payload's size, the rowid and the record of type, name,
    // table, first page and statement.
    for (const std::size_t cell : CellsOf(1)) {
        std::size_t at = cell;
        ReadVarint(bytes, at);
        ReadVarint(bytes, at);
        const std::size_t record = at;
        const std::uint64_t headerSize = ReadVarint(bytes, at);
        std::uint64_t sizes[4] = {};
        for (std::uint64_t& size : sizes) size = FieldSize(ReadVarint(bytes, at));
        // The header's size counts its own varint too, so the fields are measured from the
        // record's start, not from where reading has got to.
        std::size_t field = record + headerSize;
        const std::string type = bytes.substr(field, sizes[0]);
        field += sizes[0];
        const std::string name = bytes.substr(field, sizes[1]);
        field += sizes[1] + sizes[2];
        // The names are compared in the store's own encoding. The page number is an integer of as
        // many bytes as its type gave.
        if (type == Encoded("table") && name == Encoded("settings")) return static_cast<Page>(Get(field, sizes[3]));
    }
    ADD_FAILURE() << "the store holds no table of settings";
    return 0;
}

std::size_t StoreBytes::Usable() const {
    return _pageSize - static_cast<unsigned char>(bytes.at(20));
}

// With 4096 usable bytes, `most` is 1002 and `least` 489. A record of 5000 keeps 489 + 4511 % 4092
// = 908 on the page, and the other 4092 fill one overflow page exactly. One of 2000 would keep all
// 2000 by that sum, over the limit, so it keeps 489.
std::size_t StoreBytes::LocalSize(std::uint64_t payload) const {
    const std::uint64_t usable = Usable();
    const std::uint64_t most = (usable - 12) * 64 / 255 - 23, least = (usable - 12) * 32 / 255 - 23;
    if (payload <= most) return payload;
    const std::uint64_t spread = least + (payload - least) % (usable - 4);
    return spread <= most ? spread : least;
}

StoreBytes::Cell StoreBytes::CellAt(Page page, std::size_t pointer) const {
    std::size_t at = Offset(page) + Get(pointer, 2);
    Cell cell{.page = page, .at = at, .pointer = pointer};
    // On an interior page the cell starts with the four bytes of its child's page number;
    // `cell.at` still points at them.
    if (bytes.at(HeaderOf(page)) == IndexInterior) at += 4;
    cell.payload = ReadVarint(bytes, at);
    cell.local = LocalSize(cell.payload);
    std::size_t field = at;
    const std::uint64_t headerSize = ReadVarint(bytes, field);
    const std::uint64_t keyType = ReadVarint(bytes, field);
    // For a type below 13 this wraps to a meaningless size, which the next line's test keeps from
    // being used.
    const std::size_t keySize = (keyType - 13) / 2;
    if (keyType >= 13 && keyType % 2 == 1 && headerSize + keySize <= cell.local)
        cell.key = bytes.substr(at + headerSize, keySize);
    if (cell.local == cell.payload) return cell;
    const std::uint64_t usable = Usable();
    Page next = static_cast<Page>(Get(at + cell.local, 4));
    // Each overflow page starts with the four-byte link to the next, and holds `usable - 4` bytes
    // of the record. Counting down the payload ends the loop even where damaged links form a ring,
    // and `min` keeps `left` from wrapping below zero.
    for (std::uint64_t left = cell.payload - cell.local; left > 0 && next != 0 && next <= PageCount();
         left -= std::min(left, usable - 4)) {
        cell.overflow.push_back(next);
        next = static_cast<Page>(Get(Offset(next), 4));
    }
    return cell;
}

// Visits a cell's child before the cell itself, and the rightmost child last, which gives rows and
// leaves in key order. The limits on depth and page number stop links that lead back up the tree
// or out of the file.
void StoreBytes::Walk(Page page, int depth, std::vector<Cell>& rows, std::vector<Page>& leaves) const {
    if (depth > DeepestTree || page == 0 || page > PageCount()) return;
    const std::size_t header = HeaderOf(page);
    const auto type = static_cast<unsigned char>(bytes.at(header));
    if (type == IndexLeaf) leaves.push_back(page);
    for (std::size_t n = 0; n < Get(header + 3, 2); ++n) {
        const std::size_t pointer = PointersOf(page) + 2 * n;
        if (type == IndexInterior)
            Walk(static_cast<Page>(Get(Offset(page) + Get(pointer, 2), 4)), depth + 1, rows, leaves);
        rows.push_back(CellAt(page, pointer));
    }
    // The child with the keys after the last cell has no cell of its own; its number is in the
    // page header.
    if (type == IndexInterior) Walk(static_cast<Page>(Get(header + 8, 4)), depth + 1, rows, leaves);
}

std::vector<StoreBytes::Cell> StoreBytes::Rows() const {
    std::vector<Cell> rows;
    std::vector<Page> leaves;
    Walk(Root(), 0, rows, leaves);
    return rows;
}

std::vector<StoreBytes::Page> StoreBytes::Leaves() const {
    std::vector<Cell> rows;
    std::vector<Page> leaves;
    Walk(Root(), 0, rows, leaves);
    return leaves;
}

// A root that is a leaf gives 1. An interior page without cells throws, and the bound ends a ring
// of links.
int StoreBytes::Levels() const {
    int levels = 1;
    for (Page page = Root(); levels <= DeepestTree && bytes.at(HeaderOf(page)) == IndexInterior; ++levels)
        page = static_cast<Page>(Get(CellsOf(page).at(0), 4));
    return levels;
}

// Compares raw bytes, so a text in a UTF-16 store must go through `Encoded` first.
std::size_t StoreBytes::Find(const std::string& text) const {
    const std::size_t at = bytes.find(text);
    EXPECT_NE(at, std::string::npos) << text << " is not in the store";
    EXPECT_EQ(bytes.find(text, at + 1), std::string::npos) << text << " is in the store more than once";
    return at;
}

std::string StoreBytes::Encoded(const std::string& utf8) const {
    constexpr std::uint64_t Utf16le = 2, Utf16be = 3;
    const std::uint64_t encoding = Get(56, 4);
    if (encoding != Utf16le && encoding != Utf16be) return utf8;
    std::string encoded;
    const auto unit = [&](std::uint32_t value) {
        const char high = static_cast<char>(value >> 8), low = static_cast<char>(value & 0xff);
        encoded += encoding == Utf16le ? std::string{low, high} : std::string{high, low};
    };
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // The mask keeps the lead byte's own bits: 0x1f, 0x0f or 0x07 for two, three or four
        // bytes. For 0xc3 0xa9 that is 3, then 3 << 6 | 0x29 = 0xe9. The input must be well-formed
        // UTF-8.
        std::uint32_t point = length == 1 ? lead : lead & (0x3fu >> (length - 1));
        for (int n = 1; n < length; ++n) point = point << 6 | (static_cast<unsigned char>(utf8.at(at + n)) & 0x3fu);
        at += static_cast<std::size_t>(length);
        // Beyond the first 65,536 code points, two units: the upper and lower ten bits of what lies beyond.
        if (point < 0x10000) {
            unit(point);
        } else {
            // U+1F600 leaves 0xf600, which splits into 0xd83d and 0xde00.
            unit(0xd800 | (point - 0x10000) >> 10);
            unit(0xdc00 | ((point - 0x10000) & 0x3ff));
        }
    }
    return encoded;
}

// `payload` must have room for the header and the key, or the value's size wraps.
std::string StoreBytes::IndexLeafCell(const std::string& key, std::uint64_t payload, Page overflow) const {
    // The header's size depends on the value's, which is what the header and the key leave.
    std::string header;
    // Guesses a header size, works out the value's size from it, and accepts the guess when the
    // header made so has that size. For a key of 5 bytes and a payload of 100, 3 yields a header
    // of 4 bytes, and 4 yields 4.
    for (std::size_t size = 3; header.empty(); ++size) {
        const std::string types = Varint(TextType(key.size())) + Varint(TextType(payload - size - key.size()));
        if (const std::string made = Varint(types.size() + 1) + types; made.size() == size) header = made;
    }
    const std::size_t local = LocalSize(payload);
    std::string onPage = header + key;
    // Pads with the value's spaces, or cuts a key that is longer than the part kept on the page.
    onPage.resize(local, ' ');
    std::string cell = Varint(payload) + onPage;
    if (local < payload) {
        for (int shift = 24; shift >= 0; shift -= 8) cell += static_cast<char>(overflow >> shift & 0xff);
    }
    return cell;
}

void StoreBytes::WriteIndexPage(Page page, const std::vector<std::string>& cells, std::optional<Page> rightmost) {
    const std::size_t header = HeaderOf(page), end = Offset(page) + Usable();
    // Starts at the tree header and stops at the usable end, so the file header on page 1 and the
    // reserved bytes stay as they were.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(header), bytes.begin() + static_cast<std::ptrdiff_t>(end),
              '\0');
    // Must come before `PointersOf`, which reads this byte to tell how long the header is.
    bytes[header] = static_cast<char>(rightmost ? IndexInterior : IndexLeaf);
    if (rightmost) Set(header + 8, 4, *rightmost);
    const std::size_t pointers = PointersOf(page);
    Set(header + 3, 2, cells.size());
    // Cells are stacked downwards: with a page end at 4096, cells of 40 and 50 bytes begin at 4056
    // and 4006. Each replaces as many bytes as it has, so the file keeps its length.
    std::size_t content = end;
    for (std::size_t n = 0; n < cells.size(); ++n) {
        content -= cells[n].size();
        bytes.replace(content, cells[n].size(), cells[n]);
        Set(pointers + 2 * n, 2, content - Offset(page));
    }
    EXPECT_GE(content, pointers + 2 * cells.size()) << "the cells do not fit on page " << page;
    Set(header + 5, 2, content - Offset(page));
}

}  // namespace testing_support
