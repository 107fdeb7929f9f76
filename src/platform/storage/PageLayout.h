#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/storage/StoreImage.h"

// A page of an SQLite tree, read from its bytes alone as SQLite could have written it.
namespace platform::pages {

using Page = StoreImage::Page;

/// The kinds of page in a tree: tables keep rows by number, indexes (and tables without one) by key.
enum PageType : unsigned char { IndexInterior = 2, TableInterior = 5, IndexLeaf = 10, TableLeaf = 13 };

/// A cell as it lies on its page.
struct Cell {
    std::size_t start = 0, end = 0;  ///< Its bytes on the page.
    Page child = 0;                  ///< The page that it leads to, on an interior page, as the cell gives it.
    std::int64_t rowid = 0;          ///< Its number, in a table kept by number.
    bool hasPayload = false;         ///< Cells of a numbered table's interior pages have none.
    std::uint64_t size = 0;          ///< The payload's, in bytes.
    std::string_view local;          ///< What of the payload is on the page.
    Page overflow = 0;               ///< The first page of the rest, if any.
    std::uint64_t pages = 0;         ///< How many pages the rest takes.
};

/// A page of a tree as SQLite could have written it.
struct TreePage {
    unsigned char type = 0;
    /// In the order of the page's list of pointers: the cells that lie where SQLite could have put them. On a leaf, a
    /// cell that two pointers lead to comes at both places.
    std::vector<Cell> cells;
    Page rightmost = 0;
    /// A whole page one of whose cells or free blocks ends at its usable end, or that has none and begins its content
    /// there: as SQLite fills a page of the header's size.
    bool fills = false;

    bool Interior() const { return type == IndexInterior || type == TableInterior; }
    bool Numbered() const { return type == TableInterior || type == TableLeaf; }
};

/// Which cell, from its page and its place on it: the one to read once however many pointers lead to it.
inline std::uint64_t CellId(Page page, const Cell& cell) {
    return std::uint64_t{page} << 16 | cell.start;
}

/// The page in `bytes`, whose header begins at `header` and whose first `usable` bytes hold data, unless its header
/// does not hold together; `whole` when no byte of it was cut away. Its cells lie where SQLite could have put them:
/// packed from the usable end down, never over the header or the list of pointers, in no free block, and none across
/// another. On an interior page a cell leads down as well, so one that two pointers lead to is kept only where it fits
/// the order of the cells beside it, if that is one place in the order.
std::optional<TreePage> ReadTreePage(std::string_view bytes, std::size_t header, std::size_t usable, bool whole);

}  // namespace platform::pages
