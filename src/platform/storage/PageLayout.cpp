#include "platform/storage/PageLayout.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "platform/storage/StoredRecord.h"

namespace platform::pages {
namespace {

using record::Field;
using record::Fields;
using record::FieldSize;
using record::Varint;

/// The most bytes that SQLite leaves between two cells without making them a free block.
constexpr std::size_t LargestFragment = 3;
/// No payload of SQLite's is longer, in bytes.
constexpr std::uint64_t LongestPayload = 0x7fffffff;

/// Lays out a page's cells as SQLite places them: packed from the page's usable end down, never over the header or
/// the list of pointers, in no free block, and none across another.
class PageLayout {
public:
    PageLayout(std::string_view bytes, std::size_t header, std::size_t usable) : _header(header), _usable(usable) {
        _page = bytes.substr(0, usable);
    }

    /// The page, unless its header does not hold together; `whole` when no byte of it was cut away.
    std::optional<TreePage> Read(bool whole) {
        if (_page.size() < _header + 8) return std::nullopt;
        TreePage tree{.type = static_cast<unsigned char>(_page[_header])};
        if (!tree.Interior() && tree.type != IndexLeaf && tree.type != TableLeaf) return std::nullopt;
        if (tree.Interior() && _page.size() < _header + 12) return std::nullopt;
        const std::size_t count = BigEndian(_page, _header + 3, 2);
        const std::size_t content = BigEndian(_page, _header + 5, 2);
        const std::size_t pointers = _header + (tree.Interior() ? 12 : 8);
        _content = content == 0 ? 65536 : content;
        _lowest = std::max(pointers + 2 * count, _content);
        if (pointers + 2 * count > _usable) return std::nullopt;
        if (tree.Interior()) tree.rightmost = static_cast<Page>(BigEndian(_page, _header + 8, 4));
        _type = tree.type;
        std::vector<std::size_t> starts(count);
        for (std::size_t n = 0; n < count && pointers + 2 * n + 2 <= _page.size(); ++n)
            starts[n] = BigEndian(_page, pointers + 2 * n, 2);
        Place(starts);
        ReadFreeBlocks();
        Overlaps();
        DropOldCopies();
        tree.fills = whole && Fills(count, content);
        for (const std::size_t start : starts) {
            if (const Cell* cell = Find(start)) tree.cells.push_back(*cell);
        }
        return tree;
    }

private:
    struct Placed {
        Cell cell;
        bool dropped = false;
    };

    /// Each cell that a pointer leads to, once, in the order of the page's bytes.
    void Place(std::vector<std::size_t> starts) {
        std::ranges::sort(starts);
        const auto [end, last] = std::ranges::unique(starts);
        starts.erase(end, last);
        for (const std::size_t start : starts) {
            if (start < _lowest || start >= _page.size()) continue;
            if (std::optional<Cell> cell = CellAt(start)) _cells.push_back({.cell = *cell});
        }
    }

    std::optional<Cell> CellAt(std::size_t at) const {
        Cell cell{.start = at};
        const bool interior = _type == IndexInterior || _type == TableInterior;
        const bool numbered = _type == TableInterior || _type == TableLeaf;
        if (interior) {
            if (at + 4 > _page.size()) return std::nullopt;
            cell.child = static_cast<Page>(BigEndian(_page, at, 4));
            at += 4;
        }
        const std::optional<std::uint64_t> size =
            _type == TableInterior ? std::optional<std::uint64_t>(0) : Varint(_page, at);
        // A row of a table kept by number has its number after the payload's size.
        const std::optional<std::uint64_t> rowid = numbered ? Varint(_page, at) : std::optional<std::uint64_t>(0);
        if (!size || !rowid || *size > LongestPayload) return std::nullopt;
        cell.rowid = static_cast<std::int64_t>(*rowid);
        cell.end = at;
        if (_type == TableInterior) return cell;
        const std::uint64_t local = LocalSize(*size);
        const std::uint64_t end = at + local + (local < *size ? 4 : 0);
        if (end > _page.size()) return std::nullopt;
        cell.end = static_cast<std::size_t>(end);
        cell.size = *size;
        cell.local = _page.substr(at, local);
        cell.hasPayload = true;
        if (local < *size) {
            cell.overflow = static_cast<Page>(BigEndian(_page, at + local, 4));
            cell.pages = (*size - local + _usable - 5) / (_usable - 4);
        }
        return cell;
    }

    /// How much of a payload stays on its page; the rest goes on a chain of overflow pages, each after a link to the
    /// next.
    std::uint64_t LocalSize(std::uint64_t size) const {
        const std::uint64_t usable = _usable;
        const std::uint64_t most = _type == TableLeaf ? usable - 35 : (usable - 12) * 64 / 255 - 23;
        const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
        if (size <= most) return size;
        const std::uint64_t spread = least + (size - least) % (usable - 4);
        return spread <= most ? spread : least;
    }

    /// The page's chain of free blocks, as far as it holds together: in order, apart, within the page.
    void ReadFreeBlocks() {
        for (std::size_t block = BigEndian(_page, _header + 1, 2), hops = 0; block != 0 && hops < _usable / 4; ++hops) {
            if (block < _lowest || block + 4 > _page.size()) break;
            const std::size_t size = BigEndian(_page, block + 2, 2);
            if (size < 4 || block + size > _page.size()) break;
            _blocks.push_back(block);
            _ends.push_back(block + size);
            const std::size_t next = BigEndian(_page, block, 2);
            if (next != 0 && next < block + size) break;
            block = next;
        }
    }

    /// A cell that lies wholly in a free block is an old copy. A block that covers part of a cell that is left is no
    /// free block of SQLite's, and neither are those that its link leads to.
    void DropOldCopies() {
        _reach.clear();
        for (const Placed& placed : _cells)
            _reach.push_back(std::max(_reach.empty() ? 0 : _reach.back(), placed.dropped ? 0 : placed.cell.end));
        for (std::size_t n = 0; n < _blocks.size(); ++n) {
            if (!FreeOfCells(_blocks[n], _ends[n])) {
                _blocks.resize(n);
                _ends.resize(n);
                break;
            }
        }
    }

    /// Whether no cell that is left lies partly in the bytes, and, when so, drops those that lie wholly in them.
    bool FreeOfCells(std::size_t begin, std::size_t end) {
        const auto first =
            std::ranges::lower_bound(_cells, begin, {}, [](const Placed& placed) { return placed.cell.start; });
        // A cell before may reach into the block.
        if (const auto before = static_cast<std::size_t>(first - _cells.begin());
            before > 0 && _reach[before - 1] > begin)
            return false;
        auto inside = first;
        for (; inside != _cells.end() && inside->cell.start < end; ++inside) {
            if (!inside->dropped && inside->cell.end > end) return false;
        }
        for (auto cell = first; cell != inside; ++cell) cell->dropped = true;
        return true;
    }

    /// Of cells that overlap, those that SQLite could have written side by side are kept: the set of cells that lie
    /// apart, and count the most, where a cell counts once more for each of these: an end that meets what begins after
    /// it, a start that meets what ends before it, and a payload that reads as a record. A cell is kept where every
    /// such set holds it; where two that overlap are each in one, nobody can tell, and both go.
    void Overlaps() {
        std::vector<std::size_t> starts;
        for (const Placed& placed : _cells) starts.push_back(placed.cell.start);
        std::ranges::copy(_blocks, std::back_inserter(starts));
        starts.push_back(_usable);
        std::ranges::sort(starts);
        const auto meets = [&](std::size_t end) {
            const auto next = std::ranges::lower_bound(starts, end);
            return next != starts.end() && *next <= end + LargestFragment;
        };
        // A cell whose end meets a cell that no pointer leads to any more, as a pointer changed to lead elsewhere
        // leaves it, meets it where that cell in turn meets something.
        const auto aligned = [&](const Cell& cell) {
            if (meets(cell.end)) return true;
            const std::optional<Cell> next = cell.end < _page.size() ? CellAt(cell.end) : std::nullopt;
            return next && meets(next->end);
        };
        std::vector<std::size_t> ends{_content};
        for (const Placed& placed : _cells) ends.push_back(placed.cell.end);
        std::ranges::copy(_ends, std::back_inserter(ends));
        std::ranges::sort(ends);
        const auto met = [&](std::size_t start) {
            const auto last = std::ranges::upper_bound(ends, start);
            return last != ends.begin() && *std::prev(last) + LargestFragment >= start;
        };
        std::vector<const Cell*> live;
        for (const Placed& placed : _cells) live.push_back(&placed.cell);
        const std::size_t count = live.size();
        std::vector<std::size_t> weight(count), after(count + 1), next(count);
        for (std::size_t n = 0; n < count; ++n)
            weight[n] = 1 + (aligned(*live[n]) ? 1 : 0) + (met(live[n]->start) ? 1 : 0) + (Reads(*live[n]) ? 1 : 0);
        const auto firstFrom = [&](std::size_t at) {
            return static_cast<std::size_t>(
                std::ranges::lower_bound(live, at, {}, [](const Cell* cell) { return cell->start; }) - live.begin());
        };
        // The most that the cells from each on can count, and, by their ends, the most that those before a place can.
        for (std::size_t n = count; n-- > 0;) {
            next[n] = firstFrom(live[n]->end);
            after[n] = std::max(after[n + 1], weight[n] + after[next[n]]);
        }
        std::vector<std::size_t> byEnd(count);
        std::iota(byEnd.begin(), byEnd.end(), std::size_t{0});
        std::ranges::sort(byEnd, {}, [&](std::size_t n) { return live[n]->end; });
        std::vector<std::size_t> sortedEnds(count), before(count + 1);
        for (std::size_t t = 0; t < count; ++t) sortedEnds[t] = live[byEnd[t]]->end;
        const auto endingBy = [&](std::size_t at) {
            return static_cast<std::size_t>(std::ranges::upper_bound(sortedEnds, at) - sortedEnds.begin());
        };
        for (std::size_t t = 0; t < count; ++t) {
            const std::size_t n = byEnd[t];
            before[t + 1] = std::max(before[t], weight[n] + before[endingBy(live[n]->start)]);
        }
        std::vector<bool> inOne(count);
        for (std::size_t n = 0; n < count; ++n)
            inOne[n] = before[endingBy(live[n]->start)] + weight[n] + after[next[n]] == after[0];
        // Whether a cell overlaps one that is in such a set: from the left, how far those before reach; from the
        // right, how many begin inside it.
        std::vector<std::size_t> inOneFrom(count + 1);
        for (std::size_t n = count; n-- > 0;) inOneFrom[n] = inOneFrom[n + 1] + (inOne[n] ? 1 : 0);
        std::size_t reach = 0, inOneReach = 0;
        for (std::size_t n = 0; n < count; ++n) {
            const bool overlapsBefore = reach > live[n]->start, rivalBefore = inOneReach > live[n]->start;
            const bool overlapsAfter = next[n] > n + 1, rivalAfter = inOneFrom[n + 1] > inOneFrom[next[n]];
            reach = std::max(reach, live[n]->end);
            if (inOne[n]) inOneReach = std::max(inOneReach, live[n]->end);
            if ((overlapsBefore || overlapsAfter) && (!inOne[n] || rivalBefore || rivalAfter)) _cells[n].dropped = true;
        }
    }

    /// Whether what a cell holds of its payload reads as the start of a record, or as all of one.
    static bool Reads(const Cell& cell) {
        if (!cell.hasPayload) return true;
        if (cell.overflow == 0) return Fields(cell.local).has_value();
        std::size_t at = 0;
        const std::optional<std::uint64_t> header = Varint(cell.local, at);
        if (!header || *header < at || *header > cell.local.size()) return false;
        while (at < *header) {
            const std::optional<std::uint64_t> type = Varint(cell.local.substr(0, *header), at);
            if (!type || !FieldSize(*type)) return false;
        }
        return true;
    }

    bool Fills(std::size_t count, std::size_t content) const {
        if (count == 0) return (content == 0 ? 65536 : content) == _usable;
        const auto reaches = [&](std::size_t end) { return end <= _usable && end + LargestFragment >= _usable; };
        return std::ranges::any_of(_cells,
                                   [&](const Placed& placed) { return !placed.dropped && reaches(placed.cell.end); }) ||
               std::ranges::any_of(_ends, reaches);
    }

    const Cell* Find(std::size_t start) const {
        const auto found =
            std::ranges::lower_bound(_cells, start, {}, [](const Placed& placed) { return placed.cell.start; });
        if (found == _cells.end() || found->cell.start != start || found->dropped) return nullptr;
        return &found->cell;
    }

    std::string_view _page;
    std::size_t _header, _usable;
    unsigned char _type = 0;
    std::size_t _content = 0;          ///< Where the header says that the cells begin.
    std::size_t _lowest = 0;           ///< Where cells may begin: after the pointers, from the content's start.
    std::vector<Placed> _cells;        ///< In the order of their bytes.
    std::vector<std::size_t> _reach;   ///< How far the cells that are left, up to each, reach.
    std::vector<std::size_t> _blocks;  ///< Where the free blocks begin, and end.
    std::vector<std::size_t> _ends;
};

/// The key by which an interior cell is ordered among those beside it: its number, or its record's first field.
std::optional<std::string_view> IndexKey(const Cell& cell) {
    const std::optional<std::vector<Field>> fields = Fields(cell.local);
    if (cell.overflow != 0 || !fields || fields->empty()) return std::nullopt;
    return (*fields)[0].bytes;
}

void KeepOnePlaceEach(TreePage& tree) {
    std::vector<Cell>& cells = tree.cells;
    const std::size_t count = cells.size();
    std::vector<std::size_t> byStart(count);
    std::iota(byStart.begin(), byStart.end(), std::size_t{0});
    std::ranges::stable_sort(byStart, {}, [&](std::size_t n) { return cells[n].start; });
    const auto same = [&](std::size_t k) { return cells[byStart[k]].start == cells[byStart[k - 1]].start; };
    if (std::ranges::none_of(std::views::iota(std::size_t{1}, std::max<std::size_t>(count, 1)), same)) return;
    const auto less = [&](std::size_t a, std::size_t b) {
        if (tree.Numbered()) return cells[a].rowid < cells[b].rowid;
        const std::optional<std::string_view> first = IndexKey(cells[a]), second = IndexKey(cells[b]);
        return first && second && *first < *second;
    };
    // The nearest place on each side that holds another cell whose key can be read: one that cannot is no cell of
    // SQLite's, and tells nothing of the order.
    const auto readable = [&](std::size_t n) { return tree.Numbered() || IndexKey(cells[n]).has_value(); };
    std::vector<std::optional<std::size_t>> before(count), after(count);
    const auto nearest = [&](std::vector<std::optional<std::size_t>>& side, auto places) {
        std::optional<std::size_t> last;  // The nearest readable place passed.
        for (const std::size_t n : places) {
            side[n] = last && cells[*last].start == cells[n].start ? side[*last] : last;
            if (readable(n)) last = n;
        }
    };
    nearest(before, std::views::iota(std::size_t{0}, count));
    nearest(after, std::views::iota(std::size_t{0}, count) | std::views::reverse);
    std::vector<bool> fits(count);
    for (std::size_t n = 0; n < count; ++n)
        fits[n] = (!before[n] || less(*before[n], n)) && (!after[n] || less(n, *after[n]));
    // Places that fit with no other cell between them are one place in the order: the cell is kept at the first.
    std::vector<bool> keep(count, true);
    for (std::size_t begin = 0, end = 1; begin < count; begin = end++) {
        while (end < count && same(end)) ++end;
        if (end - begin == 1) continue;
        std::vector<std::size_t> fitting;
        for (std::size_t k = begin; k < end; ++k) {
            keep[byStart[k]] = false;
            if (fits[byStart[k]]) fitting.push_back(byStart[k]);
        }
        std::ranges::sort(fitting);
        const bool onePlace =
            !fitting.empty() && (!before[fitting.back()] || *before[fitting.back()] < fitting.front());
        if (onePlace) keep[fitting.front()] = true;
    }
    std::vector<Cell> kept;
    for (std::size_t n = 0; n < count; ++n) {
        if (keep[n]) kept.push_back(cells[n]);
    }
    cells = std::move(kept);
}

}  // namespace

std::optional<TreePage> ReadTreePage(std::string_view bytes, std::size_t header, std::size_t usable, bool whole) {
    PageLayout layout(bytes, header, usable);
    std::optional<TreePage> tree = layout.Read(whole);
    if (tree && tree->Interior()) KeepOnePlaceEach(*tree);
    return tree;
}

}  // namespace platform::pages
