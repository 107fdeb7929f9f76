#include "platform/storage/SurvivingRows.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <ranges>
#include <set>

namespace platform {
namespace {

using Page = StoreImage::Page;

/// The fields of a row, with the serial type of each, which tells a text from a blob.
struct Record {
    std::vector<StoredCell> fields;
    std::vector<std::uint64_t> types;

    bool IsText(std::size_t field) const { return types[field] >= 13 && types[field] % 2 == 1; }
};

/// The kinds of page in a tree: tables keep rows by number, indexes (and tables without one) by key.
enum PageType : unsigned char { IndexInterior = 2, TableInterior = 5, IndexLeaf = 10, TableLeaf = 13 };

/// SQLite's trees are never deeper than this.
constexpr int DeepestTree = 20;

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

StoredCell FieldValue(std::uint64_t type, std::string_view bytes) {
    if (type == 0) return std::monostate();
    if (type == 7) return std::bit_cast<double>(BigEndian(bytes, 0, 8));
    if (type == 8 || type == 9) return static_cast<std::int64_t>(type - 8);
    if (type >= 12) return std::string(bytes);
    // A signed integer of the field's width.
    const unsigned shift = 64 - 8 * static_cast<unsigned>(bytes.size());
    return static_cast<std::int64_t>(BigEndian(bytes, 0, bytes.size()) << shift) >> shift;
}

/// The fields of a record, whose header of serial types must account for every byte of it.
std::optional<Record> Fields(std::string_view payload) {
    std::size_t at = 0;
    const std::optional<std::uint64_t> headerSize = Varint(payload, at);
    if (!headerSize || *headerSize < at || *headerSize > payload.size()) return std::nullopt;
    const std::string_view header = payload.substr(0, *headerSize);
    std::vector<std::uint64_t> types;
    while (at < header.size()) {
        const std::optional<std::uint64_t> type = Varint(header, at);
        if (!type || !FieldSize(*type)) return std::nullopt;
        types.push_back(*type);
    }
    if (at != header.size()) return std::nullopt;
    Record record{.types = types};
    std::size_t body = header.size();
    for (const std::uint64_t type : types) {
        const std::uint64_t size = *FieldSize(type);
        if (size > payload.size() - body) return std::nullopt;
        record.fields.push_back(FieldValue(type, payload.substr(body, size)));
        body += size;
    }
    if (body != payload.size()) return std::nullopt;
    return record;
}

/// Which keys belong to every longest run of strictly increasing keys: those that no other order of the same length
/// could leave out. A key changed out of its place belongs to none, and two keys that trade places to neither.
template <class Key>
std::vector<bool> InEveryLongestRun(const std::vector<Key>& keys) {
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
    std::vector<std::size_t> onALongest(longest + 1);
    for (std::size_t n = 0; n < count; ++n) onALongest[ending[n]] += ending[n] + starting[n] - 1 == longest;
    std::vector<bool> kept(count);
    for (std::size_t n = 0; n < count; ++n)
        kept[n] = ending[n] + starting[n] - 1 == longest && onALongest[ending[n]] == 1;
    return kept;
}

/// Reads the trees of an image, each page once, whether as a page of a tree or of an overflow chain.
class TreeReader {
public:
    /// A cell as it lies on its page.
    struct Cell {
        Page child = 0;          ///< The page that it leads to, on an interior page.
        std::int64_t rowid = 0;  ///< Its number, in a table kept by number.
        bool hasPayload = false;
        std::uint64_t size = 0;   ///< The payload's, in bytes.
        std::string_view local;   ///< What of the payload is on the page.
        Page overflow = 0;        ///< The first page of the rest, if any.
        std::uint64_t pages = 0;  ///< How many pages the rest takes.
        std::size_t end = 0;      ///< The byte after the cell.
    };

    explicit TreeReader(const StoreImage& image) : _image(image), _usable(image.UsableSize()) { ClaimFreePages(); }

    /// Whether a page, when it is whole, fills the header's page size as SQLite fills a page: its cells and free
    /// blocks reach the end, or it has none. A store whose header gives the wrong size has pages that end sooner.
    bool FillsItsPage(Page page) const {
        const std::optional<TreePage> tree = Open(page);
        if (!tree) return false;
        if (tree->bytes.size() < _image.PageSize()) return true;  // What was cut away cannot be looked at.
        if (tree->cells == 0) return tree->content == _usable;
        std::size_t end = 0;
        std::map<std::size_t, std::size_t> taken;
        for (std::uint16_t n = 0; n < tree->cells; ++n) {
            if (const std::optional<Cell> cell = CellOf(*tree, n, taken)) end = std::max(end, cell->end);
        }
        const std::size_t header = tree->header;
        for (std::size_t block = BigEndian(tree->bytes, header + 1, 2), hops = 0;
             block != 0 && block + 4 <= _usable && hops < _usable / 4; ++hops) {
            end = std::max<std::size_t>(end, block + BigEndian(tree->bytes, block + 2, 2));
            const std::size_t next = BigEndian(tree->bytes, block, 2);
            if (next <= block) break;
            block = next;
        }
        const auto fragments = static_cast<unsigned char>(tree->bytes[header + 7]);
        return end <= _usable && end + fragments >= _usable;
    }

    /// Whether a tree's first page is one of a table kept by number.
    bool IsNumbered(Page root) const {
        const std::optional<TreePage> tree = Open(root);
        return tree && (tree->type == TableInterior || tree->type == TableLeaf);
    }

    /// Calls `onPayload(cell, payload)` for each cell of the tree that has a payload and all of it, in the tree's
    /// order.
    template <class OnPayload>
    void Read(Page root, const OnPayload& onPayload) {
        const bool numbered = IsNumbered(root);
        std::vector<std::pair<Page, std::uint64_t>> chains;
        std::set<Page> tree;
        std::vector<Page> path;
        Walk(root, numbered, path, tree, [&](const Cell& cell) {
            if (cell.overflow != 0) chains.emplace_back(cell.overflow, cell.pages);
        });
        // The chains kept are no pages of the tree, so that the second walk meets the cells of the first, but for
        // those on pages that the first found two links to.
        KeepChains(chains, tree);
        std::set<Page> again;
        Walk(root, numbered, path, again, [&](const Cell& cell) {
            if (const std::optional<std::string> payload = Payload(cell)) onPayload(cell, *payload);
        });
        _claimed.insert(tree.begin(), tree.end());
    }

private:
    struct TreePage {
        std::string_view bytes;
        unsigned char type;
        std::size_t header;  ///< Where the page's header begins: after the store's header on page 1.
        std::uint16_t cells;
        std::size_t pointers;  ///< Where the offsets of the cells begin.
        std::size_t content;   ///< Where the cells may begin.
        Page rightmost = 0;
    };

    /// The pages that the store lists as free hold old copies of rows: a link changed to lead to one must not read
    /// as the row of today. The list is a chain of trunk pages, each with its next, its count and the pages it frees;
    /// one that does not hold together ends it.
    void ClaimFreePages() {
        const std::string_view first = _image.Bytes(1);
        if (first.size() < 40) return;
        std::set<Page> trunks;
        for (Page trunk = ChildAt(first, 32); trunk > 1 && trunks.insert(trunk).second;) {
            const std::string_view bytes = _image.Bytes(trunk);
            if (bytes.size() < 8 || BigEndian(bytes, 4, 4) > _usable / 4 - 2) break;
            const auto count = static_cast<std::size_t>(BigEndian(bytes, 4, 4));
            _claimed.insert(trunk);
            for (std::size_t n = 0; n < count && 8 + 4 * n + 4 <= bytes.size(); ++n) {
                if (const Page freed = ChildAt(bytes, 8 + 4 * n); freed > 1) _claimed.insert(freed);
            }
            trunk = ChildAt(bytes, 0);
        }
    }

    /// A page's header, which must hold together.
    std::optional<TreePage> Open(Page page) const {
        const std::string_view bytes = _image.Bytes(page);
        const std::size_t header = page == 1 ? 100 : 0;
        if (bytes.size() < header + 8) return std::nullopt;
        TreePage tree{.bytes = bytes, .type = static_cast<unsigned char>(bytes[header]), .header = header};
        const bool interior = tree.type == IndexInterior || tree.type == TableInterior;
        if (!interior && tree.type != IndexLeaf && tree.type != TableLeaf) return std::nullopt;
        if (interior && bytes.size() < header + 12) return std::nullopt;
        tree.cells = static_cast<std::uint16_t>(BigEndian(bytes, header + 3, 2));
        const std::size_t content = BigEndian(bytes, header + 5, 2);
        tree.content = content == 0 ? 65536 : content;
        tree.pointers = header + (interior ? 12 : 8);
        if (tree.pointers + 2 * std::size_t{tree.cells} > std::min(tree.content, _usable)) return std::nullopt;
        if (interior) tree.rightmost = ChildAt(bytes, header + 8);
        return tree;
    }

    /// A page number that the store can hold, or 0.
    Page ChildAt(std::string_view bytes, std::size_t at) const {
        if (at + 4 > bytes.size()) return 0;
        const auto page = static_cast<Page>(BigEndian(bytes, at, 4));
        return page <= _image.PageCount() ? page : 0;
    }

    /// Each cell of a tree once, in the tree's order, on pages of the tree's kind that no other tree has used. A page
    /// that two links lead to is read at neither place, as nobody can tell which of them is right; a link back to a
    /// page on the way to it only loops.
    template <class OnCell>
    void Walk(Page page, bool numbered, std::vector<Page>& path, std::set<Page>& seen, const OnCell& onCell) {
        if (path.size() > DeepestTree || std::ranges::find(path, page) != path.end() || _claimed.contains(page)) return;
        if (!seen.insert(page).second) {
            _shared.insert(page);
            return;
        }
        const std::optional<TreePage> tree = Open(page);
        if (_shared.contains(page) || !tree || numbered != (tree->type == TableInterior || tree->type == TableLeaf))
            return;
        path.push_back(page);
        std::map<std::size_t, std::size_t> taken;
        for (std::uint16_t n = 0; n < tree->cells; ++n) {
            const std::optional<Cell> cell = CellOf(*tree, n, taken);
            if (!cell) continue;
            if (cell->child != 0) Walk(cell->child, numbered, path, seen, onCell);
            if (cell->hasPayload) onCell(*cell);
        }
        if (tree->rightmost != 0) Walk(tree->rightmost, numbered, path, seen, onCell);
        path.pop_back();
    }

    /// A cell, from its place in the page's list, unless another pointer led to it or to bytes of it before.
    std::optional<Cell> CellOf(const TreePage& tree, std::uint16_t n, std::map<std::size_t, std::size_t>& taken) const {
        const std::size_t pointer = tree.pointers + 2 * std::size_t{n};
        if (pointer + 2 > tree.bytes.size()) return std::nullopt;
        const std::size_t start = BigEndian(tree.bytes, pointer, 2);
        if (start < std::max(tree.content, tree.pointers + 2 * std::size_t{tree.cells}) || start >= _usable)
            return std::nullopt;
        const std::optional<Cell> cell = CellAt(tree, start);
        if (!cell) return std::nullopt;
        // Cells never share a byte: a second pointer to one, or into one, is damage.
        const auto after = taken.lower_bound(start);
        if (after != taken.end() && after->first < cell->end) return std::nullopt;
        if (after != taken.begin() && std::prev(after)->second > start) return std::nullopt;
        taken.emplace(start, cell->end);
        return cell;
    }

    std::optional<Cell> CellAt(const TreePage& tree, std::size_t at) const {
        const std::string_view page = tree.bytes.substr(0, _usable);
        Cell cell;
        const bool interior = tree.type == IndexInterior || tree.type == TableInterior;
        if (interior && (cell.child = ChildAt(page, at)) == 0) return std::nullopt;
        at += interior ? 4 : 0;
        const bool numbered = tree.type == TableInterior || tree.type == TableLeaf;
        const std::optional<std::uint64_t> size =
            tree.type == TableInterior ? std::optional<std::uint64_t>(0) : Varint(page, at);
        // A row of a table kept by number has its number after the payload's size.
        const std::optional<std::uint64_t> rowid = numbered ? Varint(page, at) : std::optional<std::uint64_t>(0);
        if (!size || !rowid) return std::nullopt;
        cell.rowid = static_cast<std::int64_t>(*rowid);
        cell.end = at;
        if (tree.type == TableInterior) return cell;
        cell.size = *size;
        const std::uint64_t local = LocalSize(*size, tree.type == TableLeaf);
        cell.end = static_cast<std::size_t>(std::min<std::uint64_t>(at + local + (local < *size ? 4 : 0), page.size()));
        if (at + local + (local < *size ? 4 : 0) > page.size()) return cell;
        cell.local = page.substr(at, local);
        if (local < *size) {
            cell.overflow = ChildAt(page, at + local);
            cell.pages = (*size - local + _usable - 5) / (_usable - 4);
            if (cell.overflow == 0) return cell;
        }
        cell.hasPayload = true;
        return cell;
    }

    /// How much of a payload stays on its page; the rest goes on a chain of overflow pages, each after a link to the
    /// next.
    std::uint64_t LocalSize(std::uint64_t size, bool table) const {
        const std::uint64_t usable = _usable;
        const std::uint64_t most = table ? usable - 35 : (usable - 12) * 64 / 255 - 23;
        const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
        if (size <= most) return size;
        const std::uint64_t spread = least + (size - least) % (usable - 4);
        return spread <= most ? spread : least;
    }

    /// The chains that may be read: each must end exactly where its payload does, on pages that no tree and no other
    /// chain claims. Each page's link is looked at once, however many chains run through it.
    void KeepChains(const std::vector<std::pair<Page, std::uint64_t>>& chains, const std::set<Page>& tree) {
        struct Link {
            Page last = 0;             ///< The chain's last page; 0 when it never ends well.
            std::uint64_t length = 0;  ///< The pages from here to there.
        };
        std::map<Page, Link> known;
        const auto follow = [&](Page first) {
            std::vector<Page> path;
            std::set<Page> onPath;
            Link end;
            for (Page page = first;;) {
                if (const auto found = known.find(page); found != known.end()) {
                    end = found->second;
                    break;
                }
                if (page == 0 || tree.contains(page) || _claimed.contains(page) || !onPath.insert(page).second) break;
                const std::string_view bytes = _image.Bytes(page);
                if (bytes.size() < 4) break;
                path.push_back(page);
                page = ChildAt(bytes, 0);
                if (page == 0 && BigEndian(bytes, 0, 4) == 0) {
                    end.last = path.back();
                    break;
                }
            }
            for (auto page = path.rbegin(); page != path.rend(); ++page) {
                if (end.last != 0) ++end.length;
                known[*page] = end;
            }
            return end;
        };
        std::map<Page, int> claims;
        std::vector<std::pair<Page, Link>> whole;
        for (const auto& [first, pages] : chains) {
            const Link link = follow(first);
            if (link.last == 0 || link.length != pages) continue;
            ++claims[link.last];
            whole.emplace_back(first, link);
        }
        for (const auto& [first, link] : whole) {
            if (claims[link.last] != 1) continue;
            _chains.emplace(first, link.length);
            for (Page page = first; page != 0; page = page == link.last ? 0 : ChildAt(_image.Bytes(page), 0))
                _claimed.insert(page);
        }
    }

    /// All of a cell's payload, from its page and its chain, when the chain is one that may be read.
    std::optional<std::string> Payload(const Cell& cell) const {
        if (cell.overflow == 0) return std::string(cell.local);
        const auto chain = _chains.find(cell.overflow);
        if (chain == _chains.end() || chain->second != cell.pages) return std::nullopt;
        std::string payload(cell.local);
        payload.reserve(static_cast<std::size_t>(cell.size));
        for (Page page = cell.overflow; payload.size() < cell.size; page = ChildAt(_image.Bytes(page), 0)) {
            const std::string_view bytes = _image.Bytes(page);
            const std::size_t taken = std::min<std::uint64_t>(cell.size - payload.size(), _usable - 4);
            if (bytes.size() < 4 + taken) return std::nullopt;
            payload += bytes.substr(4, taken);
        }
        return payload;
    }

    const StoreImage& _image;
    std::size_t _usable;
    std::set<Page> _claimed;                ///< The pages of the trees read so far, and of the chains kept.
    std::set<Page> _shared;                 ///< Pages of a tree that two links lead to.
    std::map<Page, std::uint64_t> _chains;  ///< The chains that may be read, by first page, with their length.
};

/// The first page of the b-tree named "settings", from the schema's own table on page 1.
std::optional<Page> RootOf(TreeReader& reader, std::string_view name) {
    std::vector<std::int64_t> numbers;
    std::vector<std::optional<Page>> roots;
    reader.Read(1, [&](const TreeReader::Cell& cell, const std::string& payload) {
        numbers.push_back(cell.rowid);
        roots.emplace_back();
        const std::optional<Record> row = Fields(payload);
        if (!row || row->fields.size() != 5 || !row->IsText(0) || !row->IsText(1)) return;
        const auto& type = std::get<std::string>(row->fields[0]);
        const auto* page = std::get_if<std::int64_t>(&row->fields[3]);
        if ((type == "table" || type == "index") && std::get<std::string>(row->fields[1]) == name && page &&
            *page > 0 && *page <= UINT32_MAX)
            roots.back() = static_cast<Page>(*page);
    });
    const std::vector<bool> inPlace = InEveryLongestRun(numbers);
    for (std::size_t n = 0; n < roots.size(); ++n) {
        if (inPlace[n] && roots[n]) return roots[n];
    }
    return std::nullopt;
}

/// The rows of a tree whose records are a text key and a value, held to the order of the tree's keys.
StoredRows RowsOf(TreeReader& reader, Page root) {
    const bool numbered = reader.IsNumbered(root);
    std::vector<std::string> keys;
    std::vector<std::int64_t> numbers;
    std::vector<std::optional<StoredRows::value_type>> rows;
    reader.Read(root, [&](const TreeReader::Cell& cell, const std::string& payload) {
        std::optional<Record> row = Fields(payload);
        const bool keyed = row && row->fields.size() == 2 && row->IsText(0);
        // Only a text can be a key in its place: SQLite orders a blob after every text.
        if (!numbered && !keyed) return;
        numbers.push_back(cell.rowid);
        rows.emplace_back();
        if (keyed) rows.back().emplace(std::get<std::string>(std::move(row->fields[0])), std::move(row->fields[1]));
        if (!numbered) keys.push_back(rows.back()->first);
    });
    const std::vector<bool> inPlace = numbered ? InEveryLongestRun(numbers) : InEveryLongestRun(keys);
    StoredRows kept;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        if (inPlace[n] && rows[n]) kept.push_back(std::move(*rows[n]));
    }
    return kept;
}

}  // namespace

StoredRows SurvivingRows(const StoreImage& image) {
    // A page too small for a cell of the largest size that stays on it is no page of SQLite's.
    if (!image.HasHeader() || image.UsableSize() < 480) return {};
    // Keys are compared and kept as UTF-8, the only encoding that the game's store has.
    constexpr std::size_t EncodingAt = 56;
    if (const std::string_view first = image.Bytes(1);
        first.size() < EncodingAt + 4 || BigEndian(first, EncodingAt, 4) != 1)
        return {};
    TreeReader reader(image);
    if (!reader.FillsItsPage(1)) return {};
    const std::optional<Page> root = RootOf(reader, "settings");
    if (!root || !reader.FillsItsPage(*root)) return {};
    return RowsOf(reader, *root);
}

}  // namespace platform
