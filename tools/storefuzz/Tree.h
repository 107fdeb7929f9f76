#pragma once

// Reads the trees of a store from its bytes, whole or changed: where each row lies and every byte that leads to it.

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace storefuzz {

using Page = std::uint32_t;  ///< Counted from 1, as in the file.
using Value = std::variant<std::int64_t, double, std::string>;

constexpr const char* Names[] = {"settings.db", "settings.db-wal"};
constexpr std::uint64_t LogHeader = 32, FrameHeader = 24;

/// A run of bytes in one of the two files: 0 the store, 1 its log.
struct Span {
    int file = 0;
    std::uint64_t begin = 0, end = 0;

    auto operator<=>(const Span&) const = default;
};

/// Where a byte lies, as a reader of the files would look for it: on a page of the store, or in the log.
std::string PlaceOf(int file, std::uint64_t at, std::size_t pageSize);

/// 0 where the bytes end first, as a link beyond a cut leads nowhere.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size);
/// A number of one to nine bytes; nothing when the bytes end first.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at);

/// The pages of one state of a store, each in the file or in a frame of the log.
struct Image {
    std::string_view files[2];
    std::size_t pageSize = 0;  ///< All of it usable: the game's stores reserve no bytes.
    Page count = 0;            ///< The pages that the store counts.
    std::map<Page, Span> pages;

    /// The file's pages, with the frames laid on them in order, counted as SQLite counts them: by the header where
    /// its change counters agree, else by the last commit's size or the file's.
    static Image Of(const std::string (&files)[2], std::size_t pageSize,
                    const std::vector<std::pair<Page, std::uint64_t>>& frames, std::optional<Page> committedCount);

    /// What of a page its file holds: all of it, less where the file was cut, or nothing.
    std::string_view Bytes(Page page) const;
    /// Where bytes `begin` to `end` of a page lie.
    Span At(Page page, std::size_t begin, std::size_t end) const;
};

/// What SQLite's replay of a log reaches: the frames up to the last commit before the first frame whose salts or
/// running sum fail, each as its page and where its bytes begin.
struct Replay {
    std::size_t pageSize = 0;  ///< The log's, when its header holds; 0 when SQLite would read none of it.
    std::vector<std::pair<Page, std::uint64_t>> frames;
    std::uint64_t end = LogHeader;  ///< The byte after the last frame replayed.
    std::optional<Page> count;      ///< The store's size at the last commit replayed.
    bool spoilt = false;            ///< Whether the log was spoilt after it was written, and read on beyond.
    /// A spoilt frame's page, and another page that its sum works out to: nobody can tell which the frame held.
    std::vector<std::pair<Page, Page>> untold;
};
/// The frames that the store's start lays from a log: as SQLite replays it, and past bytes spoilt after they were
/// written, every frame up to the last commit, as the start reads on. `base` is the log as SQLite wrote it, which
/// tells what was spoilt.
Replay ReplayOf(std::string_view log, std::string_view base = {});

/// A tree's page, from its header.
struct TreePage {
    Page number = 0;
    std::string_view bytes;
    std::size_t header = 0;  ///< Where its header begins: after the store's header on page 1.
    unsigned char type = 0;
    std::size_t cells = 0, pointers = 0, content = 0;  ///< How many cells, where their pointers begin, where they may.
    Page rightmost = 0;
    std::vector<std::pair<std::size_t, std::size_t>> freeBlocks;  ///< Where each begins and ends, as SQLite walks them.

    bool Interior() const { return type == 2 || type == 5; }
    bool Numbered() const { return type == 5 || type == 13; }
};

/// A cell of a tree's page.
struct Cell {
    std::size_t pointer = 0;         ///< Where its pointer lies on the page.
    std::size_t begin = 0, end = 0;  ///< Its bytes, to the end of its link to an overflow page.
    Page child = 0;                  ///< The page it leads to, on an interior page.
    std::int64_t rowid = 0;
    bool hasPayload = false;
    std::uint64_t size = 0;              ///< The payload's, in bytes.
    std::size_t payload = 0, local = 0;  ///< Where the payload begins on the page, and how much of it is there.
};

/// A cell's payload, with as much of its overflow chain as could be followed.
struct Payload {
    std::string bytes;
    bool whole = false;
    std::vector<Span> pieces;                  ///< Where its bytes lie, in order.
    std::vector<std::pair<Span, Page>> links;  ///< Each link to an overflow page, and the page it names.
    std::vector<Page> pages;                   ///< The overflow pages.
    std::vector<Span> chain;                   ///< Each overflow page's link and the content taken from it.
};

/// A field of a record: where its serial type and its content lie in the payload, and its value.
struct Field {
    std::uint64_t type = 0;
    std::pair<std::size_t, std::size_t> typeAt, contentAt;
    std::optional<Value> value;  ///< None for a null, and a real that is no number, which the reader gives nothing for.

    bool IsText() const { return type >= 13 && type % 2 == 1; }
};

/// A record whose header accounts for every byte of it.
struct Record {
    std::vector<Field> fields;

    /// Records of two or more fields whose first is a text hold a key and its value.
    std::optional<std::string> Key() const;
};
std::optional<Record> RecordOf(std::string_view payload);
/// The parts of a payload's bytes from `begin` to `end`, where they lie in the files.
std::vector<Span> Within(const std::vector<Span>& pieces, std::uint64_t begin, std::uint64_t end);

/// Parts of the bytes that lead to a row, each with what it is to that row.
struct Part {
    Span span;
    const char* what;
};

/// A row's cell as a walk meets it, with its way from the root.
struct Found {
    const TreePage& page;
    const Cell& cell;
    const Payload& payload;
    const std::vector<Page>& pages;  ///< Those from the root to its own.
    const std::vector<Part>& path;   ///< Every byte that leads to it, its own included.
};

/// Walks a tree as a reader of damaged stores may: each page once, each cell where SQLite could have put it and that
/// reads as a cell, and where two cells overlap, the one whose end lands where something begins (both when that tells
/// nothing).
class TreeWalker {
public:
    struct Options {
        std::set<Page> skip;                       ///< Pages never read as the tree's.
        std::function<bool(const Span&)> changed;  ///< Whether a change went through bytes; none for a whole store.
        /// Whether a cell begins where one of the store's did: such a cell is read even where its bytes were changed
        /// so that it holds no record, but one that only a changed pointer leads to must read as one.
        std::function<bool(Page, std::size_t)> known;
    };

    TreeWalker(const Image& image, Options options) : _image(image), _options(std::move(options)) {}

    /// Calls `onCell(const Found&)` for each cell with a payload, in the tree's order; `onLink(place, page, kind)` for
    /// each link that the walk meets, kind 't' for the tree's and 'o' for an overflow chain's, and 'l' for a tree's
    /// link back to a page on its way; `onDropped(page, cell)` for a cell that an overlap drops.
    void Walk(Page root, const std::function<void(const Found&)>& onCell,
              const std::function<void(const Span&, Page, char)>& onLink = {},
              const std::function<void(const TreePage&, const Cell&)>& onDropped = {});

    /// A page's header, which must hold together; nothing otherwise.
    static std::optional<TreePage> Open(const Image& image, Page page);
    static std::optional<Cell> CellAt(const TreePage& page, std::size_t begin, std::size_t usable);
    /// Follows no more than `pagesLeft` overflow pages, and counts them off it.
    static Payload PayloadOf(const Image& image, const TreePage& page, const Cell& cell, std::size_t& pagesLeft);

private:
    struct Visit;
    void Descend(Page page, bool numbered, Visit& visit);
    std::vector<Cell> CellsOf(const TreePage& page, Visit& visit) const;
    bool Plausible(const TreePage& page, const Cell& cell) const;
    std::vector<Part> HeaderOf(const TreePage& page, const char* what) const;

    const Image& _image;
    Options _options;
};

/// The pages that a store's free list names, trunks and leaves, read from page 1 on. A trunk is followed only through
/// pages that `owned` does not hold; `onNamed(page, trunk)` is told each page named.
void WalkFreeList(const Image& image, const std::set<Page>& owned, const std::function<void(Page, bool)>& onNamed);

/// Which keys belong to every longest run of strictly increasing keys in their order.
template <class Key>
std::vector<bool> InEveryLongestRun(const std::vector<Key>& keys);

}  // namespace storefuzz
