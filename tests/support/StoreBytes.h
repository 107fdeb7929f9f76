#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// The bytes of a store that SQLite wrote, for changing them as damage would: its numbers big-endian, its pages
/// counted from 1 as in the file, and the cells of its table of settings found by walking the tree down from the
/// schema's row, as a reader of the file would. The table is the game's: a text key and a value in each row, kept by
/// key (a table without rowid, whose tree is an index's).
class StoreBytes {
public:
    using Page = std::uint32_t;

    /// A row's cell on a page of the settings tree.
    struct Cell {
        Page page;
        std::size_t at;              ///< Where the cell begins in the file.
        std::size_t pointer;         ///< Where the page's pointer to the cell lies in the file.
        std::string key;             ///< Empty when the key does not lie whole on the page.
        std::uint64_t payload;       ///< The record's size, on the page and on its overflow pages.
        std::size_t local;           ///< How much of the record lies on the page.
        std::vector<Page> overflow;  ///< The record's overflow pages, in the order of their links.
    };

    explicit StoreBytes(const std::filesystem::path& store);

    /// Writes the bytes, the first `size` of them when it is given.
    void Save(const std::filesystem::path& store, std::size_t size = std::string::npos) const;

    std::uint64_t Get(std::size_t at, std::size_t size) const;
    void Set(std::size_t at, std::size_t size, std::uint64_t value);
    /// Where a page begins in the file.
    std::size_t Offset(Page page) const { return (page - 1) * _pageSize; }
    /// Where the header of a tree page begins: after the file's own header on page 1.
    std::size_t HeaderOf(Page page) const { return Offset(page) + (page == 1 ? 100 : 0); }
    Page PageCount() const { return static_cast<Page>(bytes.size() / _pageSize); }
    /// The first page of the settings tree, from the schema's row on page 1.
    Page Root() const;
    /// The cells of the settings tree, those on its interior pages among them, in the order of their keys.
    std::vector<Cell> Rows() const;
    /// The tree's leaves, in the order of their keys.
    std::vector<Page> Leaves() const;
    /// How many levels of pages the tree has, counted down its first pages.
    int Levels() const;
    /// The bytes of a page that hold data; the last few may be kept for extensions.
    std::size_t Usable() const;
    /// A text as the store keeps it, in the encoding that its header gives.
    std::string Encoded(const std::string& utf8) const;
    /// Where the single copy of a text lies; fails the test when there is none or more than one.
    std::size_t Find(const std::string& text) const;

    /// An index leaf's cell for a record of exactly `payload` bytes, a text key and a text value, whose overflow,
    /// when it has one, begins on page `overflow`. What the page holds of the value is spaces.
    std::string IndexLeafCell(const std::string& key, std::uint64_t payload, Page overflow) const;
    /// Lays out a page of an index anew with these cells, in the order of its list, from the page's end: an interior
    /// page when it is given the page that it leads to after its cells, each of which then begins with the page that
    /// it leads to, and otherwise a leaf.
    void WriteIndexPage(Page page, const std::vector<std::string>& cells, std::optional<Page> rightmost = {});

    std::string bytes;

private:
    /// Where the list of a tree page's cells begins in the file.
    std::size_t PointersOf(Page page) const;
    /// Where each cell of a tree page begins in the file, in the order of the page's list.
    std::vector<std::size_t> CellsOf(Page page) const;
    void Walk(Page page, int depth, std::vector<Cell>& rows, std::vector<Page>& leaves) const;
    Cell CellAt(Page page, std::size_t pointer) const;
    /// How much of a record of `payload` bytes lies on an index page, as SQLite splits it; the rest overflows.
    std::size_t LocalSize(std::uint64_t payload) const;

    std::size_t _pageSize;
};

}  // namespace testing_support
