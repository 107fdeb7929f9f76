#include "platform/storage/SurvivingRows.h"

#include <bit>
#include <cstring>
#include <optional>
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

/// Reads the trees of an image, each page at most once.
class TreeReader {
public:
    explicit TreeReader(const StoreImage& image) : _image(image), _usable(image.UsableSize()) {}

    /// The first page of a table, from the schema's own table on page 1.
    std::optional<Page> RootOf(std::string_view table) {
        std::optional<Page> root;
        ReadTable(1, 0, [&](const Record& row) {
            const bool named = row.fields.size() == 5 && row.IsText(0) && row.IsText(1);
            const auto* type = named ? std::get_if<std::string>(&row.fields[0]) : nullptr;
            const auto* name = named ? std::get_if<std::string>(&row.fields[1]) : nullptr;
            const auto* page = named ? std::get_if<std::int64_t>(&row.fields[3]) : nullptr;
            if (!root && type && *type == "table" && name && *name == table && page && *page > 0)
                root = static_cast<Page>(*page);
        });
        return root;
    }

    /// The key and value of each row of a table kept by key, in order. A key must lie between those that lead to its
    /// page, and above the one before it.
    void ReadIndex(Page page, const std::optional<std::string>& low, const std::optional<std::string>& high, int depth,
                   StoredRows& rows) {
        const std::optional<TreePage> tree = Open(page, depth);
        if (!tree || (tree->type != IndexInterior && tree->type != IndexLeaf)) return;
        std::optional<std::string> below = low;
        for (std::uint16_t n = 0; n < tree->cells; ++n) {
            const std::optional<Cell> cell = CellOf(*tree, n);
            std::optional<std::string> key;
            std::optional<Record> row = cell && cell->payload ? Fields(*cell->payload) : std::nullopt;
            // SQLite orders a blob after every text, so only a text can be a key in its place.
            if (row && row->fields.size() == 2 && row->IsText(0)) key = std::get<std::string>(row->fields[0]);
            const bool inPlace = key && (!below || *key > *below) && (!high || *key < *high);
            if (cell && cell->child) ReadIndex(*cell->child, below, inPlace ? key : high, depth + 1, rows);
            if (!inPlace) continue;
            if (!std::holds_alternative<std::monostate>(row->fields[1]))
                rows.emplace_back(*key, std::move(row->fields[1]));
            below = key;
        }
        if (tree->rightmost) ReadIndex(*tree->rightmost, below, high, depth + 1, rows);
    }

private:
    struct TreePage {
        std::string_view bytes;
        unsigned char type;
        std::uint16_t cells;
        std::size_t pointers;  ///< Where the offsets of the cells begin.
        std::size_t content;   ///< Where the cells may begin.
        std::optional<Page> rightmost;
    };

    struct Cell {
        std::optional<Page> child;
        std::optional<std::string> payload;  ///< Nothing when some of its bytes were lost.
    };

    /// A page's header, which must hold together, and that of no page seen before.
    std::optional<TreePage> Open(Page page, int depth) {
        if (depth > DeepestTree || !_seen.insert(page).second) return std::nullopt;
        const std::string_view bytes = _image.Bytes(page);
        const std::size_t header = page == 1 ? 100 : 0;
        if (bytes.size() < header + 8) return std::nullopt;
        TreePage tree{.bytes = bytes, .type = static_cast<unsigned char>(bytes[header])};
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

    std::optional<Page> ChildAt(std::string_view bytes, std::size_t at) const {
        if (at + 4 > bytes.size()) return std::nullopt;
        const auto page = static_cast<Page>(BigEndian(bytes, at, 4));
        if (page == 0 || page > _image.PageCount()) return std::nullopt;
        return page;
    }

    /// A cell, from its place in the page's list: the page it leads to, if any, and its whole payload.
    std::optional<Cell> CellOf(const TreePage& tree, std::uint16_t n) {
        const std::size_t pointer = tree.pointers + 2 * std::size_t{n};
        if (pointer + 2 > tree.bytes.size()) return std::nullopt;
        std::size_t at = BigEndian(tree.bytes, pointer, 2);
        if (at < std::max(tree.content, tree.pointers + 2 * std::size_t{tree.cells}) || at >= _usable)
            return std::nullopt;
        const std::string_view page = tree.bytes.substr(0, _usable);
        Cell cell;
        if (tree.type == IndexInterior || tree.type == TableInterior) {
            cell.child = ChildAt(page, at);
            at += 4;
            if (!cell.child) return std::nullopt;
        }
        if (tree.type == TableInterior) return cell;
        // A row of a table kept by number has its number after the payload's size.
        const bool numbered = tree.type == TableLeaf;
        const std::optional<std::uint64_t> size = Varint(page, at);
        if (!size || (numbered && !Varint(page, at))) return cell;
        cell.payload = Payload(page, at, *size, numbered);
        return cell;
    }

    /// What does not fit on the page goes on a chain of overflow pages, each of them after a link to the next.
    std::optional<std::string> Payload(std::string_view page, std::size_t at, std::uint64_t size, bool table) const {
        const std::uint64_t usable = _usable;
        const std::uint64_t most = table ? usable - 35 : (usable - 12) * 64 / 255 - 23;
        const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
        std::uint64_t local = size;
        if (size > most) {
            const std::uint64_t spread = least + (size - least) % (usable - 4);
            local = spread <= most ? spread : least;
        }
        const bool overflows = local < size;
        if (at + local + (overflows ? 4 : 0) > page.size()) return std::nullopt;
        std::string payload(page.substr(at, local));
        if (!overflows) return payload;
        std::optional<Page> next = ChildAt(page, at + local);
        std::set<Page> chain;
        while (payload.size() < size) {
            if (!next || !chain.insert(*next).second) return std::nullopt;
            const std::string_view overflow = _image.Bytes(*next);
            const std::size_t taken = std::min<std::uint64_t>(size - payload.size(), usable - 4);
            if (overflow.size() < 4 + taken) return std::nullopt;
            payload += overflow.substr(4, taken);
            next = ChildAt(overflow, 0);
        }
        return payload;
    }

    /// Each row of a table kept by number, with no order to hold it to.
    template <class OnRow>
    void ReadTable(Page page, int depth, const OnRow& onRow) {
        const std::optional<TreePage> tree = Open(page, depth);
        if (!tree || (tree->type != TableInterior && tree->type != TableLeaf)) return;
        for (std::uint16_t n = 0; n < tree->cells; ++n) {
            const std::optional<Cell> cell = CellOf(*tree, n);
            if (!cell) continue;
            if (cell->child) ReadTable(*cell->child, depth + 1, onRow);
            if (const auto row = cell->payload ? Fields(*cell->payload) : std::nullopt) onRow(*row);
        }
        if (tree->rightmost) ReadTable(*tree->rightmost, depth + 1, onRow);
    }

    const StoreImage& _image;
    std::size_t _usable;
    std::set<Page> _seen;
};

}  // namespace

StoredRows SurvivingRows(const StoreImage& image) {
    StoredRows rows;
    // A page too small for a cell of the largest size that stays on it is no page of SQLite's.
    if (!image.HasHeader() || image.UsableSize() < 480) return rows;
    // Keys are compared and kept as UTF-8, the only encoding that the game's store has.
    constexpr std::size_t EncodingAt = 56;
    if (const std::string_view first = image.Bytes(1);
        first.size() < EncodingAt + 4 || BigEndian(first, EncodingAt, 4) != 1)
        return rows;
    TreeReader reader(image);
    if (const std::optional<Page> root = reader.RootOf("settings")) reader.ReadIndex(*root, {}, {}, 0, rows);
    return rows;
}

}  // namespace platform
