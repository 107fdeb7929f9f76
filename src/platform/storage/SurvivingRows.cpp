#include "platform/storage/SurvivingRows.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <numeric>
#include <optional>
#include <ranges>

namespace platform {
namespace {

using Page = StoreImage::Page;

/// The kinds of page in a tree: tables keep rows by number, indexes (and tables without one) by key.
enum PageType : unsigned char { IndexInterior = 2, TableInterior = 5, IndexLeaf = 10, TableLeaf = 13 };

/// SQLite's trees are never deeper than this.
constexpr int DeepestTree = 20;
/// The most bytes that SQLite leaves between two cells without making them a free block.
constexpr std::size_t LargestFragment = 3;
/// No payload of SQLite's is longer, in bytes.
constexpr std::uint64_t LongestPayload = 0x7fffffff;

/// The texts of a store: the header says which, and the schema bears it out.
enum class Encoding : std::uint32_t { Utf8 = 1, Utf16le = 2, Utf16be = 3 };

/// A number of one to nine bytes, seven bits a byte and all eight in the ninth; nothing when the bytes end first.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int n = 0; n < 9 && at < bytes.size(); ++n) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        if (n == 8) return value << 8 | byte;
        value = value << 7 | (byte & 0x7fu);
        if ((byte & 0x80u) == 0) return value;
    }
    return std::nullopt;
}

/// How many bytes a field of a record's serial type takes; nothing for the two types that are never written.
std::optional<std::uint64_t> FieldSize(std::uint64_t type) {
    constexpr std::uint64_t Sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < std::size(Sizes)) return Sizes[type];
    if (type < 12) return std::nullopt;
    return (type - 12) / 2;
}

/// A field of a record: its serial type, which tells a text from a blob, and its bytes.
struct Field {
    std::uint64_t type;
    std::string_view bytes;

    bool IsText() const { return type >= 13 && type % 2 == 1; }
};

/// The fields of a record, whose header of serial types must account for every byte of it.
std::optional<std::vector<Field>> Fields(std::string_view payload) {
    std::size_t at = 0;
    const std::optional<std::uint64_t> headerSize = Varint(payload, at);
    if (!headerSize || *headerSize < at || *headerSize > payload.size()) return std::nullopt;
    const std::string_view header = payload.substr(0, *headerSize);
    std::vector<Field> fields;
    std::size_t body = header.size();
    while (at < header.size()) {
        const std::optional<std::uint64_t> type = Varint(header, at);
        const std::optional<std::uint64_t> size = type ? FieldSize(*type) : std::nullopt;
        if (!size || *size > payload.size() - body) return std::nullopt;
        fields.push_back({*type, payload.substr(body, *size)});
        body += *size;
    }
    if (body != payload.size()) return std::nullopt;
    return fields;
}

/// A name of the schema's as the store keeps it.
std::string Encoded(std::string_view ascii, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(ascii);
    std::string text;
    for (const char letter : ascii) {
        if (encoding == Encoding::Utf16be) text += '\0';
        text += letter;
        if (encoding == Encoding::Utf16le) text += '\0';
    }
    return text;
}

void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    // The first byte says how many follow it, each with six more bits.
    constexpr unsigned char Leads[] = {0, 0xc0, 0xe0, 0xf0};
    const int more = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(Leads[more] | (code >> (6 * more)));
    for (int n = more - 1; n >= 0; --n) text += static_cast<char>(0x80 | ((code >> (6 * n)) & 0x3f));
}

/// A stored text in the game's encoding. Like SQLite, this drops an odd last byte of a UTF-16 text; a half of a
/// surrogate pair without its other half reads as the replacement character.
std::string Utf8(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(text);
    const auto unit = [&](std::size_t at) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(text[at]), second = static_cast<unsigned char>(text[at + 1]);
        return encoding == Encoding::Utf16le ? first | second << 8u : first << 8u | second;
    };
    const auto isLow = [](std::uint32_t code) { return code >= 0xdc00 && code < 0xe000; };
    std::string utf8;
    for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
        std::uint32_t code = unit(at);
        if (code >= 0xd800 && code < 0xdc00 && at + 3 < text.size() && isLow(unit(at + 2))) {
            code = 0x10000 + ((code - 0xd800) << 10) + (unit(at + 2) - 0xdc00);
            at += 2;
        } else if (code >= 0xd800 && code < 0xe000) {
            code = 0xfffd;
        }
        AppendUtf8(utf8, code);
    }
    return utf8;
}

StoredCell FieldValue(const Field& field, Encoding encoding) {
    const std::uint64_t type = field.type;
    if (type == 0) return std::monostate();
    if (type == 7) return std::bit_cast<double>(BigEndian(field.bytes, 0, 8));
    if (type == 8 || type == 9) return static_cast<std::int64_t>(type - 8);
    if (field.IsText()) return Utf8(field.bytes, encoding);
    if (type >= 12) return std::string(field.bytes);
    // A signed integer of the field's width.
    const unsigned shift = 64 - 8 * static_cast<unsigned>(field.bytes.size());
    return static_cast<std::int64_t>(BigEndian(field.bytes, 0, field.bytes.size()) << shift) >> shift;
}

/// Which places of a sequence of keys belong to every longest run of strictly increasing keys: those that no other
/// order of the same length could leave out. A key changed out of its place belongs to none, and two keys that trade
/// places to neither. A cell that two pointers lead to comes twice, under one `cell`; it may stand at either place.
template <class Key>
std::vector<bool> InEveryLongestRun(const std::vector<Key>& keys, const std::vector<std::uint64_t>& cells) {
    const std::size_t count = keys.size();
    // The longest run that ends at each key, from the left, and that begins at it, from the right.
    const auto runs = [&](auto order, auto indexes) {
        std::vector<std::size_t> lengths(count), lasts;
        for (const std::size_t n : indexes) {
            const auto place =
                std::ranges::lower_bound(lasts, keys[n], order, [&](std::size_t m) -> const Key& { return keys[m]; });
            lengths[n] = static_cast<std::size_t>(place - lasts.begin()) + 1;
            if (place == lasts.end())
                lasts.push_back(n);
            else
                *place = n;
        }
        return lengths;
    };
    const auto forwards = std::views::iota(std::size_t{0}, count);
    const std::vector<std::size_t> ending = runs(std::less<>(), forwards);
    const std::vector<std::size_t> starting = runs(std::greater<>(), forwards | std::views::reverse);
    std::size_t longest = 0;
    for (std::size_t n = 0; n < count; ++n) longest = std::max(longest, ending[n]);
    // Each step of a longest run is taken by one cell only where every longest run takes that cell there.
    constexpr std::uint64_t None = UINT64_MAX, Several = UINT64_MAX - 1;
    std::vector<std::uint64_t> step(longest + 1, None);
    const auto onALongest = [&](std::size_t n) { return ending[n] + starting[n] - 1 == longest; };
    for (std::size_t n = 0; n < count; ++n) {
        if (!onALongest(n)) continue;
        std::uint64_t& taken = step[ending[n]];
        taken = taken == None || taken == cells[n] ? cells[n] : Several;
    }
    std::vector<bool> kept(count);
    for (std::size_t n = 0; n < count; ++n) kept[n] = onALongest(n) && step[ending[n]] == cells[n];
    return kept;
}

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
std::uint64_t CellId(Page page, const Cell& cell) {
    return std::uint64_t{page} << 16 | cell.start;
}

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

/// On an interior page a cell leads down as well, so one that two pointers lead to is kept only at the one place that
/// fits the order of the cells beside it, if there is one.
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
    // The nearest place on each side that holds another cell.
    std::vector<std::optional<std::size_t>> before(count), after(count);
    for (std::size_t n = 1; n < count; ++n)
        before[n] = cells[n - 1].start != cells[n].start ? std::optional(n - 1) : before[n - 1];
    for (std::size_t n = count - 1; n-- > 0;)
        after[n] = cells[n + 1].start != cells[n].start ? std::optional(n + 1) : after[n + 1];
    std::vector<bool> fits(count);
    for (std::size_t n = 0; n < count; ++n)
        fits[n] = (!before[n] || less(*before[n], n)) && (!after[n] || less(n, *after[n]));
    std::vector<bool> keep(count, true);
    for (std::size_t begin = 0, end = 1; begin < count; begin = end++) {
        while (end < count && same(end)) ++end;
        if (end - begin == 1) continue;
        const auto places = std::views::iota(begin, end);
        const auto fitting = std::ranges::count_if(places, [&](std::size_t k) { return fits[byStart[k]]; });
        for (const std::size_t k : places) keep[byStart[k]] = fitting == 1 && fits[byStart[k]];
    }
    std::vector<Cell> kept;
    for (std::size_t n = 0; n < count; ++n) {
        if (keep[n]) kept.push_back(cells[n]);
    }
    cells = std::move(kept);
}

/// Reads the trees of an image, each page once, whether as a page of a tree, of an overflow chain or of the list of
/// free pages; what it knows of each page is kept in one place for each page that the image holds.
class TreeReader {
public:
    /// Who a page is taken by.
    enum Owner : unsigned char { Nobody, Free, Shared, Contested, Overflow, SchemaTree, SettingsTree };

    /// `usable` bytes of each page hold data.
    TreeReader(const StoreImage& image, std::size_t usable)
        : _image(image), _usable(usable), _owners(image.Slots(), Nobody) {}

    std::optional<TreePage> Open(Page page) const {
        const std::string_view bytes = _image.Bytes(page);
        PageLayout layout(bytes, page == 1 ? 100 : 0, _usable);
        std::optional<TreePage> tree = layout.Read(bytes.size() >= _image.PageSize());
        if (tree && tree->Interior()) KeepOnePlaceEach(*tree);
        return tree;
    }

    bool Fills(Page page) const {
        const std::optional<TreePage> tree = Open(page);
        return tree && tree->fills;
    }

    /// Takes the pages of a tree, and notes the chains of overflow pages that its cells begin. A page that two links
    /// lead to is then read at neither place, as nobody can tell which of them is right.
    void Take(Page root, Owner tree) {
        const std::optional<TreePage> first = Open(root);
        if (!first) return;
        std::vector<Page> path;
        Take(root, tree, first->Numbered(), path);
    }

    /// The list of free pages holds old copies of rows, which are never read as rows of today. Its trunks are
    /// followed only through pages that no tree takes, and it never takes page 1 or a tree's first page; a page that
    /// it and a tree both take is read as neither.
    void TakeFreePages(const std::vector<Page>& roots) {
        const std::string_view first = _image.Bytes(1);
        if (first.size() < 40) return;
        const auto isRoot = [&](Page page) { return page == 1 || std::ranges::find(roots, page) != roots.end(); };
        for (Page trunk = static_cast<Page>(BigEndian(first, 32, 4)); !isRoot(trunk);) {
            const std::optional<std::size_t> slot = _image.SlotOf(trunk);
            if (!slot || _owners[*slot] != Nobody) break;
            _owners[*slot] = Free;
            const std::string_view bytes = _image.Bytes(trunk);
            if (bytes.size() < 8 || BigEndian(bytes, 4, 4) > _usable / 4 - 2) break;
            const auto count = static_cast<std::size_t>(BigEndian(bytes, 4, 4));
            for (std::size_t n = 0; n < count && 8 + 4 * n + 4 <= bytes.size(); ++n) {
                const auto freed = static_cast<Page>(BigEndian(bytes, 8 + 4 * n, 4));
                if (const std::optional<std::size_t> leaf = _image.SlotOf(freed); leaf && !isRoot(freed))
                    _owners[*leaf] = _owners[*leaf] == Nobody || _owners[*leaf] == Free ? Free : Contested;
            }
            trunk = static_cast<Page>(BigEndian(bytes, 0, 4));
        }
    }

    /// Calls `onCell(page, cell, payload)` for each cell of a taken tree that has a payload and all of it, in the
    /// tree's order.
    template <class OnCell>
    void Read(Page root, Owner tree, const OnCell& onCell) {
        const std::optional<TreePage> first = Open(root);
        if (!first) return;
        std::vector<Page> path;
        Read(root, tree, first->Numbered(), path, onCell);
    }

    /// A chain is read only when it ends exactly where its payload does, on pages that no tree, no list of free pages
    /// and no chain read before takes; of chains that run into one another, only one that is whole is read. Each
    /// page's link is followed once however many chains run through it.
    void JudgeChains() {
        const auto begin = _chains.begin() + static_cast<std::ptrdiff_t>(_judged);
        std::ranges::sort(begin, _chains.end(), {}, &Chain::cell);
        _chains.erase(std::ranges::unique(begin, _chains.end(), {}, &Chain::cell).begin(), _chains.end());
        _runs.push_back(_judged);
        ChainEnds ends(_image, _owners);
        std::vector<std::pair<Page, std::size_t>> whole;  // The last page of each chain that is whole.
        for (std::size_t n = _judged; n < _chains.size(); ++n) {
            const ChainEnds::End end = ends.Follow(_chains[n].first);
            if (end.last != 0 && end.length == _chains[n].pages) whole.emplace_back(end.last, n);
        }
        std::ranges::sort(whole);
        for (std::size_t n = 0; n < whole.size(); ++n) {
            const bool meets = (n > 0 && whole[n - 1].first == whole[n].first) ||
                               (n + 1 < whole.size() && whole[n + 1].first == whole[n].first);
            if (meets) continue;
            Chain& chain = _chains[whole[n].second];
            chain.sound = true;
            for (Page page = chain.first;; page = static_cast<Page>(BigEndian(_image.Bytes(page), 0, 4))) {
                _owners[*_image.SlotOf(page)] = Overflow;
                if (page == whole[n].first) break;
            }
        }
        _judged = _chains.size();
    }

private:
    /// A chain of overflow pages that a cell begins.
    struct Chain {
        std::uint64_t cell;
        Page first;
        std::uint64_t pages;
        bool sound = false;
        std::optional<std::size_t> payload;  ///< Where the payload that it completes is kept, once read.
    };

    /// Where the chain through each page ends, found once for each page.
    class ChainEnds {
    public:
        struct End {
            Page last = 0;             ///< The chain's last page; 0 when it never ends well.
            std::uint64_t length = 0;  ///< The pages from here to there.
        };

        ChainEnds(const StoreImage& image, const std::vector<Owner>& owners)
            : _image(image), _owners(owners), _ends(image.Slots()), _state(image.Slots(), Unseen) {}

        /// A chain ends well on a page whose link is 0, having passed only through pages that nothing else takes,
        /// each whole but the last, and looping nowhere.
        End Follow(Page first) {
            std::vector<std::size_t> path;
            End end;
            for (Page page = first;;) {
                const std::optional<std::size_t> slot = _image.SlotOf(page);
                if (!slot || _owners[*slot] != Nobody || _state[*slot] == Walking) break;
                if (_state[*slot] == Known) {
                    end = _ends[*slot];
                    break;
                }
                const std::string_view bytes = _image.Bytes(page);
                if (bytes.size() < 4) break;
                const auto next = static_cast<Page>(BigEndian(bytes, 0, 4));
                // A page before the last gives the chain all that it can hold.
                if (next != 0 && bytes.size() < _image.UsableSize()) break;
                _state[*slot] = Walking;
                path.push_back(*slot);
                if (next == 0) {
                    end.last = page;
                    break;
                }
                page = next;
            }
            for (auto slot = path.rbegin(); slot != path.rend(); ++slot) {
                if (end.last != 0) ++end.length;
                _ends[*slot] = end;
                _state[*slot] = Known;
            }
            return end;
        }

    private:
        enum State : unsigned char { Unseen, Walking, Known };

        const StoreImage& _image;
        const std::vector<Owner>& _owners;
        std::vector<End> _ends;
        std::vector<State> _state;
    };

    /// The place of a page to go down to, unless the way to it loops or runs deeper than a tree can be.
    std::optional<std::size_t> Below(Page page, const std::vector<Page>& path) const {
        const std::optional<std::size_t> slot = _image.SlotOf(page);
        if (!slot || path.size() > DeepestTree || std::ranges::find(path, page) != path.end()) return std::nullopt;
        return slot;
    }

    void Take(Page page, Owner tree, bool numbered, std::vector<Page>& path) {
        const std::optional<std::size_t> slot = Below(page, path);
        if (!slot) return;
        if (_owners[*slot] == tree) _owners[*slot] = Shared;
        if (_owners[*slot] != Nobody) return;
        const std::optional<TreePage> layout = Open(page);
        if (!layout || layout->Numbered() != numbered) return;
        _owners[*slot] = tree;
        path.push_back(page);
        for (const Cell& cell : layout->cells) {
            if (cell.child != 0) Take(cell.child, tree, numbered, path);
            if (cell.overflow != 0) _chains.push_back({CellId(page, cell), cell.overflow, cell.pages});
        }
        if (layout->rightmost != 0) Take(layout->rightmost, tree, numbered, path);
        path.pop_back();
    }

    template <class OnCell>
    void Read(Page page, Owner tree, bool numbered, std::vector<Page>& path, const OnCell& onCell) {
        const std::optional<std::size_t> slot = Below(page, path);
        if (!slot || _owners[*slot] != tree) return;
        const std::optional<TreePage> layout = Open(page);
        if (!layout) return;
        path.push_back(page);
        for (const Cell& cell : layout->cells) {
            if (cell.child != 0) Read(cell.child, tree, numbered, path, onCell);
            if (!cell.hasPayload) continue;
            if (const std::optional<std::string_view> payload = Payload(page, cell)) onCell(page, cell, *payload);
        }
        if (layout->rightmost != 0) Read(layout->rightmost, tree, numbered, path, onCell);
        path.pop_back();
    }

    /// All of a cell's payload, from its page and its chain, when the chain is one that may be read. Kept by the
    /// reader while it lives: each chain's pages are read once.
    std::optional<std::string_view> Payload(Page page, const Cell& cell) {
        if (cell.overflow == 0) return cell.local;
        Chain* chain = ChainOf(CellId(page, cell));
        if (!chain || !chain->sound) return std::nullopt;
        if (chain->payload) return _payloads[*chain->payload];
        chain->payload = _payloads.size();
        std::string& payload = _payloads.emplace_back(cell.local);
        for (Page link = cell.overflow; payload.size() < cell.size;) {
            const std::string_view bytes = _image.Bytes(link);
            const std::size_t taken = std::min<std::uint64_t>(cell.size - payload.size(), _usable - 4);
            if (bytes.size() < 4 + taken) {
                chain->sound = false;
                _payloads.pop_back();
                return std::nullopt;
            }
            payload += bytes.substr(4, taken);
            link = static_cast<Page>(BigEndian(bytes, 0, 4));
        }
        return payload;
    }

    Chain* ChainOf(std::uint64_t cell) {
        for (std::size_t run = 0; run < _runs.size(); ++run) {
            const auto begin = _chains.begin() + static_cast<std::ptrdiff_t>(_runs[run]);
            const auto end = run + 1 < _runs.size() ? _chains.begin() + static_cast<std::ptrdiff_t>(_runs[run + 1])
                                                    : _chains.begin() + static_cast<std::ptrdiff_t>(_judged);
            const auto found = std::ranges::lower_bound(begin, end, cell, {}, &Chain::cell);
            if (found != end && found->cell == cell) return &*found;
        }
        return nullptr;
    }

    const StoreImage& _image;
    std::size_t _usable;
    std::vector<Owner> _owners;         ///< By the page's place in the image.
    std::vector<Chain> _chains;         ///< By the cell that begins them, in runs of a tree each.
    std::size_t _judged = 0;            ///< The chains judged so far.
    std::vector<std::size_t> _runs;     ///< Where the chains of each tree begin.
    std::deque<std::string> _payloads;  ///< Those that run on over a chain, for the views of them.
};

/// A row of the schema's own table: what the store holds, by name.
struct SchemaRow {
    std::uint64_t cell;
    std::int64_t rowid;
    std::string_view type, name;
    std::optional<Page> root;
};

std::vector<SchemaRow> SchemaRows(TreeReader& reader) {
    std::vector<SchemaRow> rows;
    reader.Take(1, TreeReader::SchemaTree);
    reader.JudgeChains();
    reader.Read(1, TreeReader::SchemaTree, [&](Page page, const Cell& cell, std::string_view payload) {
        SchemaRow& row = rows.emplace_back(SchemaRow{.cell = CellId(page, cell), .rowid = cell.rowid});
        const std::optional<std::vector<Field>> fields = Fields(payload);
        if (!fields || fields->size() != 5 || !(*fields)[0].IsText() || !(*fields)[1].IsText()) return;
        row.type = (*fields)[0].bytes;
        row.name = (*fields)[1].bytes;
        const StoredCell number = FieldValue((*fields)[3], Encoding::Utf8);
        if (const auto* root = std::get_if<std::int64_t>(&number); root && *root > 0 && *root <= UINT32_MAX)
            row.root = static_cast<Page>(*root);
    });
    return rows;
}

/// The encoding that the schema bears out: the header's where the row of the settings reads in it, and otherwise
/// whichever it reads in.
std::optional<Encoding> EncodingOf(const std::vector<SchemaRow>& rows, std::uint32_t stated) {
    const auto readsIn = [&](Encoding encoding) {
        return std::ranges::any_of(rows, [&](const SchemaRow& row) {
            return row.name == Encoded("settings", encoding) &&
                   (row.type == Encoded("table", encoding) || row.type == Encoded("index", encoding));
        });
    };
    std::vector<Encoding> tried{Encoding::Utf8, Encoding::Utf16le, Encoding::Utf16be};
    if (stated >= 1 && stated <= 3) tried.insert(tried.begin(), static_cast<Encoding>(stated));
    for (const Encoding encoding : tried) {
        if (readsIn(encoding)) return encoding;
    }
    return std::nullopt;
}

/// The first page of the b-tree named "settings", from a row of the schema in its place.
std::optional<Page> SettingsRoot(const std::vector<SchemaRow>& rows, Encoding encoding) {
    std::vector<std::int64_t> numbers;
    std::vector<std::uint64_t> cells;
    for (const SchemaRow& row : rows) {
        numbers.push_back(row.rowid);
        cells.push_back(row.cell);
    }
    const std::vector<bool> inPlace = InEveryLongestRun(numbers, cells);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const SchemaRow& row = rows[n];
        if (inPlace[n] && row.root && row.name == Encoded("settings", encoding) &&
            (row.type == Encoded("table", encoding) || row.type == Encoded("index", encoding)))
            return row.root;
    }
    return std::nullopt;
}

/// A row of the settings as it lies in the image, before its key's place is judged.
struct Found {
    std::uint64_t cell;
    std::int64_t rowid;
    std::string_view key;  ///< As stored: SQLite orders keys by these bytes.
    std::string_view payload;
    bool keyed;  ///< Its record reads as a text key and a value.
};

/// The rows of a tree whose records begin with a text key and a value, held to the order of the tree's keys.
StoredRows RowsOf(TreeReader& reader, Page root, Encoding encoding) {
    const std::optional<TreePage> first = reader.Open(root);
    if (!first) return {};
    const bool numbered = first->Numbered();
    std::vector<Found> found;
    reader.Read(root, TreeReader::SettingsTree, [&](Page page, const Cell& cell, std::string_view payload) {
        const std::optional<std::vector<Field>> fields = Fields(payload);
        const bool keyed = fields && fields->size() >= 2 && (*fields)[0].IsText();
        // Only a text can be a key in its place: SQLite orders a blob after every text. A cell that is no record at
        // all is no row of SQLite's, whatever number it seems to have.
        if ((!numbered && !keyed) || !fields) return;
        found.push_back(
            {CellId(page, cell), cell.rowid, keyed ? (*fields)[0].bytes : std::string_view(), payload, keyed});
    });
    std::vector<std::uint64_t> cells;
    for (const Found& row : found) cells.push_back(row.cell);
    std::vector<bool> inPlace;
    if (numbered) {
        std::vector<std::int64_t> numbers;
        for (const Found& row : found) numbers.push_back(row.rowid);
        inPlace = InEveryLongestRun(numbers, cells);
    } else {
        std::vector<std::string_view> keys;
        for (const Found& row : found) keys.push_back(row.key);
        inPlace = InEveryLongestRun(keys, cells);
    }
    // A cell that two pointers lead to is given once, at its first place in the order.
    std::vector<std::size_t> places;
    for (std::size_t n = 0; n < found.size(); ++n) {
        if (inPlace[n] && found[n].keyed) places.push_back(n);
    }
    std::ranges::stable_sort(places, {}, [&](std::size_t n) { return found[n].cell; });
    places.erase(std::ranges::unique(places, {}, [&](std::size_t n) { return found[n].cell; }).begin(), places.end());
    std::ranges::sort(places);
    StoredRows kept;
    for (const std::size_t n : places) {
        const std::vector<Field> fields = *Fields(found[n].payload);
        kept.emplace_back(Utf8(fields[0].bytes, encoding), FieldValue(fields[1], encoding));
    }
    return kept;
}

/// The bytes of each page that hold data: as the header gives them, unless the first page fills no page of that many
/// while it fills the whole page, as SQLite fills pages where it reserves no bytes at their end. The header's count of
/// reserved bytes was then spoilt.
std::size_t UsableSize(const StoreImage& image) {
    const std::size_t stated = image.UsableSize();
    if (stated == image.PageSize() || TreeReader(image, stated).Fills(1)) return stated;
    return TreeReader(image, image.PageSize()).Fills(1) ? image.PageSize() : stated;
}

}  // namespace

StoredRows SurvivingRows(const StoreImage& image) {
    if (!image.HasHeader()) return {};
    const std::size_t usable = UsableSize(image);
    // A page too small for a cell of the largest size that stays on it is no page of SQLite's.
    if (usable < 480) return {};
    TreeReader reader(image, usable);
    const std::vector<SchemaRow> schema = SchemaRows(reader);
    const std::optional<Encoding> encoding = EncodingOf(schema, image.Encoding());
    const std::optional<Page> root = encoding ? SettingsRoot(schema, *encoding) : std::nullopt;
    if (!root) return {};
    // The header's page size is believed where any of the store's own signs bears it out.
    if (!image.LogAgrees() && !image.LengthAgrees() && !reader.Fills(1) && !reader.Fills(*root)) return {};
    std::vector<Page> roots;
    for (const SchemaRow& row : schema) {
        if (row.root) roots.push_back(*row.root);
    }
    reader.Take(*root, TreeReader::SettingsTree);
    reader.TakeFreePages(roots);
    reader.JudgeChains();
    return RowsOf(reader, *root, *encoding);
}

}  // namespace platform
