#include "platform/storage/SurvivingRows.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <optional>
#include <ranges>

#include "platform/storage/PageLayout.h"
#include "platform/storage/StoredRecord.h"

namespace platform {
namespace {

using pages::Cell;
using pages::CellId;
using pages::Page;
using pages::TreePage;
using record::Encoded;
using record::Encoding;
using record::Field;
using record::Fields;
using record::FieldValue;
using record::Utf8;

/// SQLite's trees are never deeper than this.
constexpr int DeepestTree = 20;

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
        return pages::ReadTreePage(bytes, page == 1 ? 100 : 0, _usable, bytes.size() >= _image.PageSize());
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
        ChainEnds ends(_image, _owners, _usable);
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

        ChainEnds(const StoreImage& image, const std::vector<Owner>& owners, std::size_t usable)
            : _image(image), _owners(owners), _usable(usable), _ends(image.Slots()), _state(image.Slots(), Unseen) {}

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
                if (next != 0 && bytes.size() < _usable) break;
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
        std::size_t _usable;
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
