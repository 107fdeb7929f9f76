#include "storefuzz/Tree.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ranges>

#include <fmt/format.h>

namespace storefuzz {
namespace {

/// SQLite's trees are never deeper than this.
constexpr std::size_t DeepestTree = 20;
/// How far a cell's end may lie before the next thing on its page: SQLite leaves gaps of up to 3 bytes.
constexpr std::size_t Fragment = 3;
/// How many later cells one cell's overlaps are looked for among, so that a page of made-up pointers costs little.
constexpr std::size_t OverlapsLookedAt = 64;

std::optional<std::uint64_t> FieldSize(std::uint64_t type) {
    constexpr std::uint64_t Sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < std::size(Sizes)) return Sizes[type];
    if (type < 12) return std::nullopt;
    return (type - 12) / 2;
}

/// None for what the reader gives nothing for: a null, and a real that is no number, which SQLite never writes.
std::optional<Value> FieldValue(std::uint64_t type, std::string_view bytes) {
    if (type == 0) return std::nullopt;
    if (type == 7) {
        const double real = std::bit_cast<double>(BigEndian(bytes, 0, 8));
        if (std::isnan(real)) return std::nullopt;
        return real;
    }
    if (type == 8 || type == 9) return static_cast<std::int64_t>(type - 8);
    if (type >= 12) return std::string(bytes);
    const unsigned shift = 64 - 8 * static_cast<unsigned>(bytes.size());
    return static_cast<std::int64_t>(BigEndian(bytes, 0, bytes.size()) << shift) >> shift;
}

/// How much of a payload stays on its page.
std::uint64_t LocalSize(std::uint64_t size, bool tableLeaf, std::uint64_t usable) {
    const std::uint64_t most = tableLeaf ? usable - 35 : (usable - 12) * 64 / 255 - 23;
    const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
    if (size <= most) return size;
    const std::uint64_t spread = least + (size - least) % (usable - 4);
    return spread <= most ? spread : least;
}

/// The log's running sum, over words in the order that its magic number names.
class LogSum {
public:
    explicit LogSum(bool bigEndian) : _bigEndian(bigEndian) {}

    void Add(std::string_view bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            _sum[0] += Word(bytes, at) + _sum[1];
            _sum[1] += Word(bytes, at + 4) + _sum[0];
        }
    }

    bool Matches(std::string_view bytes, std::size_t at) const {
        return BigEndian(bytes, at, 4) == _sum[0] && BigEndian(bytes, at + 4, 4) == _sum[1];
    }

    void Set(std::uint32_t first, std::uint32_t second) { _sum[0] = first, _sum[1] = second; }

private:
    std::uint32_t Word(std::string_view bytes, std::size_t at) const {
        std::uint32_t word = 0;
        for (int n = 0; n < 4; ++n)
            word = word << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(_bigEndian ? n : 3 - n)]);
        return word;
    }

    bool _bigEndian;
    std::uint32_t _sum[2] = {0, 0};
};

}  // namespace

std::string PlaceOf(int file, std::uint64_t at, std::size_t pageSize) {
    if (file == 0) return fmt::format("page {} + {}", at / pageSize + 1, at % pageSize);
    if (at < LogHeader) return fmt::format("the log's header + {}", at);
    const std::uint64_t frame = FrameHeader + pageSize;
    return fmt::format("frame {} + {}", (at - LogHeader) / frame + 1, (at - LogHeader) % frame);
}

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    if (at > bytes.size() || size > bytes.size() - at) return 0;
    std::uint64_t value = 0;
    for (std::size_t n = 0; n < size; ++n) value = value << 8 | static_cast<unsigned char>(bytes[at + n]);
    return value;
}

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

Image Image::Of(const std::string (&files)[2], std::size_t pageSize,
                const std::vector<std::pair<Page, std::uint64_t>>& frames, std::optional<Page> committedCount) {
    Image image{.files = {files[0], files[1]}, .pageSize = pageSize};
    for (std::uint64_t at = 0; at < files[0].size(); at += pageSize)
        image.pages[static_cast<Page>(at / pageSize + 1)] = {0, at, at + pageSize};
    for (const auto& [page, at] : frames) image.pages[page] = {1, at, at + pageSize};
    image.count = committedCount.value_or(static_cast<Page>((files[0].size() + pageSize - 1) / pageSize));
    if (const auto first = image.pages.find(1); first != image.pages.end()) {
        const std::string_view header =
            std::string_view(files[first->second.file])
                .substr(std::min<std::uint64_t>(first->second.begin, files[first->second.file].size()), 100);
        if (const auto counted = static_cast<Page>(BigEndian(header, 28, 4));
            header.size() == 100 && counted != 0 && BigEndian(header, 24, 4) == BigEndian(header, 92, 4))
            image.count = counted;
    }
    return image;
}

std::string_view Image::Bytes(Page page) const {
    const auto where = pages.find(page);
    if (page == 0 || page > count || where == pages.end()) return {};
    const std::string_view file = files[where->second.file];
    if (where->second.begin >= file.size()) return {};
    return file.substr(where->second.begin, pageSize);
}

Span Image::At(Page page, std::size_t begin, std::size_t end) const {
    const Span& where = pages.at(page);
    return {where.file, where.begin + begin, where.begin + end};
}

/// Whether a frame's stored sum was made from these first words, its page as it is, and the sum before it.
bool SumsTo(std::string_view frame, const LogSum& before, Page page, Page commit) {
    std::string words(8, '\0');
    for (std::size_t n = 0; n < 4; ++n) {
        words[n] = static_cast<char>(page >> (24 - 8 * n));
        words[4 + n] = static_cast<char>(commit >> (24 - 8 * n));
    }
    LogSum sum = before;
    sum.Add(words);
    sum.Add(frame.substr(FrameHeader));
    return sum.Matches(frame, 16);
}

/// The pages up to `size`, other than the one that a spoilt frame names, that its stored sum works out from, under
/// the commit size that it gives and its page as it is: where the store can have the page that the frame names as
/// well, nobody can tell which of them it held.
std::vector<Page> OtherPagesOfItsSum(std::string_view frame, const LogSum& before, Page size) {
    const auto named = static_cast<Page>(BigEndian(frame, 0, 4));
    const auto commit = static_cast<Page>(BigEndian(frame, 4, 4));
    std::vector<Page> others;
    if (named == 0 || named > size) return others;
    for (Page other = 1; other <= size; ++other) {
        if (other != named && SumsTo(frame, before, other, commit)) others.push_back(other);
    }
    return others;
}

/// Whether a spoilt frame ends a commit as the start takes it: where its words say so and its stored sum does not work
/// out, under the page that it names and its page as it is, from a commit size of 0. Where the two disagree, nobody can
/// tell whether it did.
bool EndsACommit(std::string_view frame, const LogSum& before) {
    return BigEndian(frame, 4, 4) != 0 && !SumsTo(frame, before, static_cast<Page>(BigEndian(frame, 0, 4)), 0);
}

Replay ReplayOf(std::string_view log, std::string_view base) {
    Replay replay;
    constexpr std::uint32_t Magic = 0x377f0682, Version = 3007000;
    if (log.size() < LogHeader) return replay;
    // A header spoilt in its sum, or in the rest of it but not both, is read on with the one that SQLite wrote.
    std::string_view header = log.substr(0, LogHeader);
    const auto holds = [&](std::string_view bytes) {
        const auto magic = static_cast<std::uint32_t>(BigEndian(bytes, 0, 4));
        const std::size_t size = BigEndian(bytes, 8, 4);
        LogSum sum(magic & 1);
        sum.Add(bytes.substr(0, 24));
        return (magic & ~1u) == Magic && BigEndian(bytes, 4, 4) == Version && size >= 512 && size <= 65536 &&
               (size & (size - 1)) == 0 && sum.Matches(bytes, 24);
    };
    bool bigEndian = BigEndian(header, 0, 4) & 1;
    std::size_t pageSize = BigEndian(header, 8, 4);
    LogSum sum(bigEndian);
    sum.Add(header.substr(0, 24));
    std::uint64_t salts = BigEndian(header, 16, 8);
    if (!holds(header)) {
        // As the start reads on: with either byte order and the page size of the header or of the log that SQLite
        // wrote, where the first frame goes on from the sum that the header stores.
        bool found = false;
        for (const bool order : {bigEndian, !bigEndian}) {
            for (const std::size_t size : {pageSize, base.size() >= LogHeader ? BigEndian(base, 8, 4) : 0}) {
                if (found || size < 512 || size > 65536 || (size & (size - 1)) != 0 ||
                    LogHeader + FrameHeader + size > log.size())
                    continue;
                LogSum stored(order);
                stored.Set(static_cast<std::uint32_t>(BigEndian(header, 24, 4)),
                           static_cast<std::uint32_t>(BigEndian(header, 28, 4)));
                // Or, where only the sum that it stores was spoilt, from the sum of its bytes.
                const bool rest = order == bigEndian && size == pageSize && (BigEndian(header, 0, 4) & ~1u) == Magic &&
                                  BigEndian(header, 4, 4) == Version;
                const LogSum seeds[] = {stored, sum};
                for (std::size_t n = 0; n < (rest ? 2 : 1); ++n) {
                    const LogSum& seed = seeds[n];
                    if (found) continue;
                    LogSum first = seed;
                    first.Add(log.substr(LogHeader, 8));
                    first.Add(log.substr(LogHeader + FrameHeader, size));
                    if (BigEndian(log, LogHeader, 4) == 0 || !first.Matches(log, LogHeader + 16)) continue;
                    found = true;
                    bigEndian = order;
                    pageSize = size;
                    sum = seed;
                    salts = BigEndian(log, LogHeader + 8, 8);
                }
            }
        }
        if (!found) return replay;
        replay.spoilt = true;
    }
    const std::size_t frameSize = FrameHeader + pageSize;
    replay.pageSize = pageSize;
    const auto follows = [&](std::uint64_t at, LogSum from) -> std::optional<LogSum> {
        if (at + frameSize > log.size() || BigEndian(log, at, 4) == 0 || BigEndian(log, at + 8, 8) != salts)
            return std::nullopt;
        from.Add(log.substr(at, 8));
        from.Add(log.substr(at + FrameHeader, pageSize));
        if (!from.Matches(log, at + 16)) return std::nullopt;
        return from;
    };
    std::vector<std::pair<Page, std::uint64_t>> uncommitted;
    for (std::uint64_t at = LogHeader; at + frameSize <= log.size(); at += frameSize) {
        auto page = static_cast<Page>(BigEndian(log, at, 4));
        auto count = static_cast<Page>(BigEndian(log, at + 4, 4));
        if (const std::optional<LogSum> next = follows(at, sum)) {
            sum = *next;
        } else {
            // Spoilt after it was written, where the frame after it goes on from the sum that it stores, or from the
            // one that it should have had. The start works out from the sums which of its words or its page was
            // spoilt, and mends its words; here the log that SQLite wrote tells. A spoilt page is laid as it is.
            LogSum stored(bigEndian), should = sum;
            stored.Set(static_cast<std::uint32_t>(BigEndian(log, at + 16, 4)),
                       static_cast<std::uint32_t>(BigEndian(log, at + 20, 4)));
            should.Add(log.substr(at, 8));
            should.Add(log.substr(at + FrameHeader, pageSize));
            const std::optional<LogSum> after = follows(at + frameSize, should);
            const std::optional<LogSum> afterStored = after ? after : follows(at + frameSize, stored);
            if (!afterStored || at + frameSize > base.size()) break;
            replay.spoilt = true;
            const LogSum before = sum;
            sum = after ? should : stored;
            const auto was = static_cast<Page>(BigEndian(base, at, 4));
            const auto wasCount = static_cast<Page>(BigEndian(base, at + 4, 4));
            Page size = wasCount;
            for (std::uint64_t next = at; size == 0 && next + frameSize <= base.size(); next += frameSize)
                size = static_cast<Page>(BigEndian(base, next + 4, 4));
            // Where both of its first words were spoilt, or one of them and its page, or where it names no page under a
            // sum that holds, the start cannot work out which, and takes the page that the frame names where the store
            // has it; otherwise it ends the log before this commit.
            const bool pageSpoilt = log.substr(at + FrameHeader, pageSize) != base.substr(at + FrameHeader, pageSize);
            if (page == 0 || (!after && ((page != was && count != wasCount) ||
                                         ((page != was || count != wasCount) && pageSpoilt)))) {
                if (page == 0 || page > size) break;
                // Whether it ends a commit, as its words give it, and the size that the store had then: a size that the
                // store cannot have had tells nothing, and ends no commit.
                if (count > std::max(size, page)) count = 0;
                if (count != 0 && wasCount != 0) count = wasCount;
            } else if (!after) {
                const std::string_view frame = log.substr(at, frameSize);
                for (const Page other : OtherPagesOfItsSum(frame, before, size))
                    replay.untold.emplace_back(page, other);
                page = was;
                count = EndsACommit(frame, before) ? wasCount : 0;
            }
            // Otherwise the sums go on through the frame as it is, and its words are the ones that the start reads.
        }
        uncommitted.emplace_back(page, at + FrameHeader);
        if (count != 0) {
            replay.frames.insert(replay.frames.end(), uncommitted.begin(), uncommitted.end());
            uncommitted.clear();
            replay.end = at + frameSize;
            replay.count = count;
        }
    }
    return replay;
}

std::optional<Record> RecordOf(std::string_view payload) {
    std::size_t at = 0;
    const std::optional<std::uint64_t> headerSize = Varint(payload, at);
    if (!headerSize || *headerSize < at || *headerSize > payload.size()) return std::nullopt;
    const std::string_view header = payload.substr(0, static_cast<std::size_t>(*headerSize));
    Record record;
    std::size_t body = header.size();
    while (at < header.size()) {
        const std::size_t typeBegin = at;
        const std::optional<std::uint64_t> type = Varint(header, at);
        const std::optional<std::uint64_t> size = type ? FieldSize(*type) : std::nullopt;
        if (!size || *size > payload.size() - body) return std::nullopt;
        const auto end = body + static_cast<std::size_t>(*size);
        record.fields.push_back(
            {*type, {typeBegin, at}, {body, end}, FieldValue(*type, payload.substr(body, end - body))});
        body = end;
    }
    if (at != header.size() || body != payload.size()) return std::nullopt;
    return record;
}

std::optional<std::string> Record::Key() const {
    if (fields.size() < 2 || !fields[0].IsText()) return std::nullopt;
    return std::get<std::string>(*fields[0].value);
}

std::vector<Span> Within(const std::vector<Span>& pieces, std::uint64_t begin, std::uint64_t end) {
    std::vector<Span> spans;
    std::uint64_t at = 0;
    for (const Span& piece : pieces) {
        const std::uint64_t from = std::max(begin, at), to = std::min(end, at + piece.end - piece.begin);
        if (from < to) spans.push_back({piece.file, piece.begin + from - at, piece.begin + to - at});
        at += piece.end - piece.begin;
    }
    return spans;
}

std::optional<TreePage> TreeWalker::Open(const Image& image, Page number) {
    const std::string_view bytes = image.Bytes(number);
    const std::size_t header = number == 1 ? 100 : 0, usable = image.pageSize;
    if (bytes.size() < header + 8) return std::nullopt;
    TreePage page{
        .number = number, .bytes = bytes, .header = header, .type = static_cast<unsigned char>(bytes[header])};
    if (page.type != 2 && page.type != 5 && page.type != 10 && page.type != 13) return std::nullopt;
    if (page.Interior() && bytes.size() < header + 12) return std::nullopt;
    page.cells = BigEndian(bytes, header + 3, 2);
    const std::size_t content = BigEndian(bytes, header + 5, 2);
    page.content = content == 0 ? 65536 : content;
    page.pointers = header + (page.Interior() ? 12 : 8);
    if (page.pointers + 2 * page.cells > std::min(page.content, usable)) return std::nullopt;
    if (page.Interior()) page.rightmost = static_cast<Page>(BigEndian(bytes, header + 8, 4));
    // As SQLite walks them: each at or after the cells' content, and apart from the one before.
    for (std::size_t block = BigEndian(bytes, header + 1, 2); block != 0;) {
        if (block < page.content || block + 4 > usable) break;
        const std::size_t next = BigEndian(bytes, block, 2), size = BigEndian(bytes, block + 2, 2);
        page.freeBlocks.emplace_back(block, std::min(block + size, usable));
        if (next <= block + size + Fragment) break;
        block = next;
    }
    return page;
}

std::optional<Cell> TreeWalker::CellAt(const TreePage& page, std::size_t begin, std::size_t usable) {
    const std::string_view bytes = page.bytes.substr(0, usable);
    Cell cell{.begin = begin};
    std::size_t at = begin;
    if (page.Interior()) {
        if (at + 4 > bytes.size()) return std::nullopt;
        cell.child = static_cast<Page>(BigEndian(bytes, at, 4));
        at += 4;
    }
    std::optional<std::uint64_t> size = 0, rowid = 0;
    if (page.type != 5) size = Varint(bytes, at);
    if (page.Numbered()) rowid = Varint(bytes, at);
    if (!size || !rowid) return std::nullopt;
    cell.rowid = static_cast<std::int64_t>(*rowid);
    cell.end = at;
    if (page.type == 5) return cell;
    cell.hasPayload = true;
    cell.size = *size;
    cell.payload = at;
    const std::uint64_t local = LocalSize(*size, page.type == 13, usable);
    const std::uint64_t end = at + local + (local < *size ? 4 : 0);
    if (end > bytes.size()) return std::nullopt;
    cell.local = static_cast<std::size_t>(local);
    cell.end = static_cast<std::size_t>(end);
    return cell;
}

Payload TreeWalker::PayloadOf(const Image& image, const TreePage& page, const Cell& cell, std::size_t& pagesLeft) {
    Payload payload{.bytes = std::string(page.bytes.substr(cell.payload, cell.local))};
    payload.pieces.push_back(image.At(page.number, cell.payload, cell.payload + cell.local));
    if (cell.local >= cell.size) {
        payload.whole = true;
        return payload;
    }
    // No chain is longer than the files.
    if (cell.size > image.files[0].size() + image.files[1].size()) return payload;
    const std::size_t usable = image.pageSize;
    Span place = image.At(page.number, cell.payload + cell.local, cell.payload + cell.local + 4);
    auto next = static_cast<Page>(BigEndian(page.bytes, cell.payload + cell.local, 4));
    std::set<Page> onChain;
    for (std::uint64_t left = cell.size - cell.local; left > 0;) {
        payload.links.emplace_back(place, next);
        if (next == 0 || pagesLeft == 0 || !onChain.insert(next).second) return payload;
        --pagesLeft;
        const std::string_view bytes = image.Bytes(next);
        const std::size_t taken = static_cast<std::size_t>(std::min<std::uint64_t>(left, usable - 4));
        if (bytes.size() < 4 + taken) return payload;
        payload.pages.push_back(next);
        payload.chain.push_back(image.At(next, 0, 4 + taken));
        payload.pieces.push_back(image.At(next, 4, 4 + taken));
        payload.bytes += bytes.substr(4, taken);
        left -= taken;
        place = image.At(next, 0, 4);
        next = static_cast<Page>(BigEndian(bytes, 0, 4));
    }
    // A chain ends with a link of 0: one that leads on meets whatever it names.
    if (next != 0) payload.links.emplace_back(place, next);
    payload.whole = next == 0;
    return payload;
}

struct TreeWalker::Visit {
    const std::function<void(const Found&)>& onCell;
    const std::function<void(const Span&, Page, char)>& onLink;
    const std::function<void(const TreePage&, const Cell&)>& onDropped;
    std::vector<Page> pages;  ///< The way from the root.
    std::vector<Part> path;   ///< The bytes of the way, down to the page being read.
    std::set<Page> seen;
    /// The overflow pages that may yet be read: made-up cells that lead into the same long chain must not cost
    /// much more than reading the files does.
    std::size_t pagesLeft;
};

void TreeWalker::Walk(Page root, const std::function<void(const Found&)>& onCell,
                      const std::function<void(const Span&, Page, char)>& onLink,
                      const std::function<void(const TreePage&, const Cell&)>& onDropped) {
    const std::optional<TreePage> page = Open(_image, root);
    if (!page) return;
    Visit visit{onCell, onLink, onDropped, {}, {}, {}, 4 * _image.pages.size() + 1000};
    Descend(root, page->Numbered(), visit);
}

std::vector<Part> TreeWalker::HeaderOf(const TreePage& page, const char* what) const {
    // SQLite reads the page's free blocks as part of its header.
    std::vector<Part> parts{{_image.At(page.number, page.header, page.pointers), what}};
    for (const auto& [begin, end] : page.freeBlocks) parts.push_back({_image.At(page.number, begin, begin + 4), what});
    return parts;
}

void TreeWalker::Descend(Page number, bool numbered, Visit& visit) {
    if (visit.pages.size() > DeepestTree || _options.skip.contains(number) || !visit.seen.insert(number).second) return;
    const std::optional<TreePage> page = Open(_image, number);
    if (!page || page->Numbered() != numbered) return;
    visit.pages.push_back(number);
    const std::vector<Part> header = HeaderOf(*page, "a page above it");
    const auto down = [&](const Span& place, Page child, const std::vector<Part>& leading) {
        const bool back = std::ranges::find(visit.pages, child) != visit.pages.end();
        if (visit.onLink) visit.onLink(place, child, back ? 'l' : 't');
        if (back) return;
        const std::size_t mark = visit.path.size();
        visit.path.insert(visit.path.end(), header.begin(), header.end());
        visit.path.insert(visit.path.end(), leading.begin(), leading.end());
        Descend(child, numbered, visit);
        visit.path.resize(mark);
    };
    for (const Cell& cell : CellsOf(*page, visit)) {
        const Span pointer = _image.At(number, cell.pointer, cell.pointer + 2);
        const Span bytes = _image.At(number, cell.begin, cell.end);
        if (page->Interior())
            down(_image.At(number, cell.begin, cell.begin + 4), cell.child,
                 {{pointer, "a page above it"}, {bytes, "a page above it"}});
        if (!cell.hasPayload) continue;
        const Payload payload = PayloadOf(_image, *page, cell, visit.pagesLeft);
        if (visit.onLink) {
            for (const auto& [place, target] : payload.links) visit.onLink(place, target, 'o');
        }
        std::vector<Part> path = visit.path;
        for (const Part& part : HeaderOf(*page, "its page's header")) path.push_back(part);
        path.push_back({pointer, "its cell"});
        path.push_back({bytes, "its cell"});
        for (const Span& span : payload.chain) path.push_back({span, "its overflow chain"});
        visit.onCell({*page, cell, payload, visit.pages, path});
    }
    if (page->Interior()) down(_image.At(number, page->header + 8, page->header + 12), page->rightmost, {});
    visit.pages.pop_back();
}

/// Whether a cell could be one that SQLite wrote, as far as its page tells: its link leads to a page of the store,
/// and a payload that its page holds whole reads as a record. Bytes that a changed pointer leads into seldom do.
bool TreeWalker::Plausible(const TreePage& page, const Cell& cell) const {
    if (!_options.known || _options.known(page.number, cell.begin)) return true;
    if (page.Interior() && (cell.child == 0 || cell.child > _image.count)) return false;
    return !cell.hasPayload || cell.local < cell.size ||
           RecordOf(page.bytes.substr(cell.payload, cell.local)).has_value();
}

std::vector<Cell> TreeWalker::CellsOf(const TreePage& page, Visit& visit) const {
    const std::size_t usable = _image.pageSize, lowest = std::max(page.content, page.pointers + 2 * page.cells);
    const auto inFreeBlock = [&](std::size_t begin, std::size_t end) {
        return std::ranges::any_of(page.freeBlocks,
                                   [&](const auto& block) { return begin < block.second && block.first < end; });
    };
    struct Placed {
        Cell cell;
        bool pointerChanged;
    };
    std::map<std::size_t, Placed> cells;  // By where they begin: a cell that two pointers lead to is read once.
    std::vector<std::size_t> order;
    // What cells take that changed pointers lead to, or that changes went through.
    std::vector<std::pair<std::size_t, std::size_t>> madeUpBytes;
    for (std::size_t n = 0; n < page.cells; ++n) {
        const std::size_t pointer = page.pointers + 2 * n;
        if (pointer + 2 > page.bytes.size()) break;
        const std::size_t begin = BigEndian(page.bytes, pointer, 2);
        if (begin < lowest || begin >= usable) continue;
        std::optional<Cell> cell = CellAt(page, begin, usable);
        const bool changed = _options.changed && _options.changed(_image.At(page.number, pointer, pointer + 2));
        if (cell && (changed || (_options.changed && _options.changed(_image.At(page.number, cell->begin, cell->end)))))
            madeUpBytes.emplace_back(cell->begin, cell->end);
        if (!cell || inFreeBlock(cell->begin, cell->end) || !Plausible(page, *cell)) {
            // A reader may still follow the link of an interior cell that is not read here.
            if (page.Interior() && begin + 4 <= page.bytes.size() && visit.onLink)
                visit.onLink(_image.At(page.number, begin, begin + 4),
                             static_cast<Page>(BigEndian(page.bytes, begin, 4)), 't');
            continue;
        }
        cell->pointer = pointer;
        const auto [at, fresh] = cells.try_emplace(begin, Placed{*cell, changed});
        // In the place of the pointer that no change went through.
        if (!fresh && at->second.pointerChanged && !changed) {
            at->second = {*cell, changed};
            std::erase(order, begin);
        } else if (!fresh) {
            continue;
        }
        order.push_back(begin);
    }
    std::vector<std::size_t> begins{usable};
    for (const auto& [begin, placed] : cells) begins.push_back(begin);
    for (const auto& block : page.freeBlocks) begins.push_back(block.first);
    std::ranges::sort(begins);
    const auto fits = [&](const Cell& cell) {
        const auto next = std::ranges::lower_bound(begins, cell.end);
        return next != begins.end() && *next - cell.end <= Fragment;
    };
    // A cell that a change made, or went through, may be told from one that it overlaps by more than where they end:
    // nobody can tell which is right where they lie alike, so either may go.
    const auto madeUp = [&](const Placed& placed) {
        return placed.pointerChanged ||
               (_options.changed && _options.changed(_image.At(page.number, placed.cell.begin, placed.cell.end)));
    };
    std::set<std::size_t> dropped, mayGo;
    for (const auto& [begin, placed] : cells) {
        for (const auto& [from, to] : madeUpBytes) {
            if (from != begin && from < placed.cell.end && begin < to) mayGo.insert(begin);
        }
    }
    for (auto one = cells.begin(); one != cells.end(); ++one) {
        std::size_t looked = 0;
        for (auto other = std::next(one); other != cells.end() && other->first < one->second.cell.end; ++other) {
            if (++looked > OverlapsLookedAt) break;
            const bool oneFits = fits(one->second.cell), otherFits = fits(other->second.cell);
            if (!oneFits || otherFits) dropped.insert(one->first);
            if (!otherFits || oneFits) dropped.insert(other->first);
            if (madeUp(one->second) || madeUp(other->second)) mayGo.insert({one->first, other->first});
        }
    }
    std::vector<Cell> kept;
    for (const std::size_t begin : order) {
        if (!dropped.contains(begin)) kept.push_back(cells.at(begin).cell);
        if ((dropped.contains(begin) || mayGo.contains(begin)) && visit.onDropped)
            visit.onDropped(page, cells.at(begin).cell);
    }
    return kept;
}

void WalkFreeList(const Image& image, const std::set<Page>& owned, const std::function<void(Page, bool)>& onNamed) {
    const std::size_t most = image.pageSize / 4 - 2;
    std::set<Page> trunks;
    for (auto trunk = static_cast<Page>(BigEndian(image.Bytes(1), 32, 4));
         trunk != 0 && trunk <= image.count && trunks.insert(trunk).second;) {
        onNamed(trunk, true);
        const std::string_view bytes = image.Bytes(trunk);
        const std::size_t count = BigEndian(bytes, 4, 4);
        if (owned.contains(trunk) || bytes.size() < 8 || count > most) return;
        for (std::size_t n = 0; n < count; ++n) {
            if (const auto leaf = static_cast<Page>(BigEndian(bytes, 8 + 4 * n, 4)); leaf != 0 && leaf <= image.count)
                onNamed(leaf, false);
        }
        trunk = static_cast<Page>(BigEndian(bytes, 0, 4));
    }
}

template <class Key>
std::vector<bool> InEveryLongestRun(const std::vector<Key>& keys) {
    const std::size_t count = keys.size();
    // The longest run that ends at each key, from the left, and that begins at it, from the right.
    const auto runs = [&](auto before, auto indexes) {
        std::vector<std::size_t> lengths(count), lasts;
        for (const std::size_t n : indexes) {
            const auto place =
                std::ranges::lower_bound(lasts, keys[n], before, [&](std::size_t m) -> const Key& { return keys[m]; });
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
    // A key is in every longest run when it is on one and no other key on one takes its place in the run.
    std::vector<std::size_t> atPlace(longest + 1);
    for (std::size_t n = 0; n < count; ++n) atPlace[ending[n]] += ending[n] + starting[n] - 1 == longest;
    std::vector<bool> kept(count);
    for (std::size_t n = 0; n < count; ++n) kept[n] = ending[n] + starting[n] - 1 == longest && atPlace[ending[n]] == 1;
    return kept;
}

template std::vector<bool> InEveryLongestRun(const std::vector<std::int64_t>&);
template std::vector<bool> InEveryLongestRun(const std::vector<std::string>&);

}  // namespace storefuzz
