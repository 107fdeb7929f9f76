#include "platform/storage/StoreImage.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace platform {
namespace {

namespace files = engine::files;

constexpr std::size_t HeaderSize = 100;
constexpr std::size_t LogHeaderSize = 32, FrameHeaderSize = 24;
constexpr std::uint32_t LogMagic = 0x377f0682, LogVersion = 3007000;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(platform::BigEndian(bytes, at, 4));
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t n = 4; n-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[at + n]);
    return word;
}

/// A page size that SQLite can have written; the two bytes hold 1 for 65536.
std::size_t PageSizeOf(std::uint32_t stored) {
    const std::size_t size = stored == 1 ? 65536 : stored;
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0 ? size : 0;
}

/// The log's running sum, over 32-bit words in the order that the log's magic number names.
class LogSum {
public:
    using Sum = std::array<std::uint32_t, 2>;

    explicit LogSum(bool bigEndian, Sum sum = {}) : _bigEndian(bigEndian), _sum(sum) {}

    /// The sum that a header or frame stores at `at`, for the frames after it to go on from.
    static Sum Stored(std::string_view bytes, std::size_t at) {
        return {BigEndian(bytes, at), BigEndian(bytes, at + 4)};
    }

    void Add(std::string_view bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            _sum[0] += Word(bytes, at) + _sum[1];
            _sum[1] += Word(bytes, at + 4) + _sum[0];
        }
    }

    bool Matches(std::string_view bytes, std::size_t at) const { return Stored(bytes, at) == _sum; }

    const Sum& Value() const { return _sum; }
    std::uint32_t Word(std::string_view bytes, std::size_t at) const {
        return _bigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at);
    }

private:
    bool _bigEndian;
    Sum _sum;
};

/// The first two words of a frame, as its sum takes them, that its stored sum was made from, given the sum before it
/// and its page as it is. Each step of the sum maps the pair (a, b) to (a + b + x, a + 2b + x + y), whose linear part
/// has the determinant 1, so the words that came before a page can be worked back from the sum after it.
std::array<std::uint32_t, 2> WordsBefore(const LogSum& before, std::string_view page, const LogSum::Sum& stored,
                                         bool bigEndian) {
    using Matrix = std::array<std::uint32_t, 4>;  // Row by row, modulo 2^32.
    const auto times = [](const Matrix& m, const Matrix& n) {
        return Matrix{m[0] * n[0] + m[1] * n[2], m[0] * n[1] + m[1] * n[3], m[2] * n[0] + m[3] * n[2],
                      m[2] * n[1] + m[3] * n[3]};
    };
    Matrix power{1, 0, 0, 1}, step{1, 1, 1, 2};
    for (std::size_t steps = page.size() / 8; steps > 0; steps >>= 1, step = times(step, step)) {
        if (steps & 1) power = times(power, step);
    }
    LogSum fromNothing(bigEndian);
    fromNothing.Add(page);
    const std::uint32_t x = stored[0] - fromNothing.Value()[0], y = stored[1] - fromNothing.Value()[1];
    // The pair after the first two words, by the inverse of `power`, and then the words themselves.
    const std::uint32_t first = power[3] * x - power[1] * y, second = power[0] * y - power[2] * x;
    const auto [a, b] = before.Value();
    const std::uint32_t pageWord = first - a - b;
    return {pageWord, second - a - 2 * b - pageWord};
}

/// A frame whose stored sum the frames after it bear out was spoilt in its first words or in its page. The first words
/// that the sum was made from, worked back from its page, tell which: where one of them is as it stands, the page is
/// whole and the other word was spoilt, and is mended; otherwise the page was spoilt, under its words as they stand.
/// Mends `page` and `commit`, as the frame gives them, where they were spoilt; whether they are known.
bool Mend(std::string_view bytes, const LogSum& before, bool bigEndian, std::uint32_t& page, std::uint32_t& commit) {
    const LogSum::Sum stored = LogSum::Stored(bytes, 16);
    const std::array<std::uint32_t, 2> words = WordsBefore(before, bytes.substr(FrameHeaderSize), stored, bigEndian);
    LogSum reading(bigEndian);
    const std::uint32_t pageWord = reading.Word(bytes, 0), commitWord = reading.Word(bytes, 4);
    // The words as the sum takes them, in the log's byte order, back into the numbers that the frame gives.
    const auto number = [&](std::uint32_t word) { return bigEndian ? word : __builtin_bswap32(word); };
    if (words[0] == pageWord && words[1] != commitWord) commit = number(words[1]);
    if (words[1] == commitWord && words[0] != pageWord) page = number(words[0]);
    return words[0] == pageWord || words[1] == commitWord;
}

/// The page size that a store's header gives, or 0 when the size cannot be. The header's first 16 bytes are a text
/// that names the format: spoilt, they say nothing of the pages, which bear the size out or not.
std::size_t StatedPageSize(std::string_view header) {
    if (header.size() < HeaderSize) return 0;
    return PageSizeOf(BigEndian(header, 14) & 0xffff);
}

}  // namespace

StoreImage::StoreImage(std::filesystem::path file, std::optional<std::filesystem::path> log)
    : _file(std::move(file)), _log(std::move(log)) {
    if (const std::optional<files::Reader> reader = files::Reader::Open(_file)) {
        _fileSize = reader->Size();
        _header = reader->ReadAt(0, HeaderSize);
    }
    // SQLite reads the first page from the log when the log holds it, and an empty file is a store not written yet,
    // whose pages may all be in the log. A header's page size that the log's committed frames disagree with is not
    // believed.
    const std::size_t logPageSize = ReadLog();
    const std::size_t stated = StatedPageSize(_header);
    // A size that cannot be was spoilt: the log's frames still bear out their size, and a file of exactly the pages
    // that a valid count gives its own.
    if (!_frames.empty() && stated != logPageSize && stated != 0) return;
    _pageSize = _frames.empty() ? stated : logPageSize;
    _sizeFromLength = _pageSize == 0 && CountIsValid() && _fileSize % BigEndian(_header, 28) == 0;
    if (_sizeFromLength)
        _pageSize = PageSizeOf(
            static_cast<std::uint32_t>(std::min<std::uint64_t>(_fileSize / BigEndian(_header, 28), UINT32_MAX)));
    CountPages();
}

/// The sum after a frame that goes on from `sum` and is of the log's `salts`, when it holds.
std::optional<LogSum> SumAfter(std::string_view frame, LogSum sum, std::string_view salts, std::size_t pageSize) {
    if (frame.size() < FrameHeaderSize + pageSize || BigEndian(frame, 0) == 0 || frame.substr(8, 8) != salts)
        return std::nullopt;
    sum.Add(frame.substr(0, 8));
    sum.Add(frame.substr(FrameHeaderSize));
    if (!sum.Matches(frame, 16)) return std::nullopt;
    return sum;
}

/// Only the frames up to the last commit count, and only while each frame's sum holds: as SQLite replays a log. A log
/// whose bytes were spoilt after they were written is told from one that a kill cut short by what follows: frames, up
/// to a commit, that still go on from the sum that the header, or a frame that fails, stores. SQLite would take such a
/// log for one cut short, or none, and reset it; here it is damage, and every frame that holds is read. The page size
/// of a log that holds together, or 0.
std::size_t StoreImage::ReadLog() {
    const std::optional<files::Reader> reader = _log ? files::Reader::Open(*_log) : std::nullopt;
    if (!reader) return 0;
    _logSize = reader->Size();
    const std::string header = reader->ReadAt(0, LogHeaderSize);
    if (header.size() < LogHeaderSize) return 0;
    const auto frameAt = [&](std::uint64_t at, std::size_t pageSize) {
        return at + FrameHeaderSize + pageSize <= _logSize ? reader->ReadAt(at, FrameHeaderSize + pageSize)
                                                           : std::string();
    };
    bool bigEndian = BigEndian(header, 0) & 1;
    std::size_t pageSize = PageSizeOf(BigEndian(header, 8));
    LogSum computed(bigEndian);
    computed.Add(std::string_view(header).substr(0, 24));
    std::string salts = header.substr(16, 8);
    std::optional<LogSum> sum;
    const bool intact = (BigEndian(header, 0) & ~1u) == LogMagic && BigEndian(header, 4) == LogVersion && pageSize != 0;
    if (intact && computed.Matches(header, 24)) sum = computed;
    // A header spoilt after it was written, in its sum, its salts, its byte order or its page size: the first frame,
    // written with the header as it was, still goes on from the sum that the header stores. Its size is the header's,
    // the store's, or, where neither can be read, any that a page can have.
    std::vector<std::size_t> pageSizes{pageSize, StatedPageSize(_header)};
    if (pageSizes[0] == 0 && pageSizes[1] == 0) {
        for (std::size_t size = 512; size <= 65536; size *= 2) pageSizes.push_back(size);
    }
    for (const bool order : {bigEndian, !bigEndian}) {
        for (const std::size_t size : pageSizes) {
            if (sum || size == 0) continue;
            const std::string first = frameAt(LogHeaderSize, size);
            if (first.size() < FrameHeaderSize + size) continue;
            const LogSum stored(order, LogSum::Stored(header, 24));
            const std::string_view frameSalts = std::string_view(first).substr(8, 8);
            if (SumAfter(first, stored, frameSalts, size))
                sum = stored;
            else if (intact && order == bigEndian && SumAfter(first, computed, frameSalts, size))
                sum = computed;
            if (!sum) continue;
            bigEndian = order;
            pageSize = size;
            salts = frameSalts;
        }
    }
    if (!sum) return 0;
    const bool headerSpoilt = !intact || !computed.Matches(header, 24);
    const std::uint64_t frameSize = FrameHeaderSize + pageSize;
    std::vector<Frame> frames;
    for (std::uint64_t at = LogHeaderSize;; at += frameSize) {
        const std::string frame = frameAt(at, pageSize);
        if (frame.size() < frameSize) break;
        Frame read{BigEndian(frame, 0), BigEndian(frame, 4), at + FrameHeaderSize};
        if (const std::optional<LogSum> next = SumAfter(frame, *sum, salts, pageSize)) {
            sum = next;
        } else {
            // The frame after one that fails goes on from the sum that it should have had, where only the sum that
            // it stores was spoilt, or from that sum, where its bytes were.
            const std::string following = frameAt(at + frameSize, pageSize);
            LogSum should = *sum;
            should.Add(std::string_view(frame).substr(0, 8));
            should.Add(std::string_view(frame).substr(FrameHeaderSize));
            const LogSum stored(bigEndian, LogSum::Stored(frame, 16));
            read.spoilt = true;
            if (SumAfter(following, should, salts, pageSize)) {
                // A frame that names no page, under a sum that holds, was written so: no sum tells which it held.
                read.known = read.page != 0;
                sum = should;
            } else if (SumAfter(following, stored, salts, pageSize)) {
                read.known = Mend(frame, *sum, bigEndian, read.page, read.commit);
                sum = stored;
            } else {
                break;
            }
        }
        frames.push_back(read);
    }
    LayFrames(frames, headerSpoilt, pageSize);
    if (const auto first = _frames.find(1); first != _frames.end() && first->second != NoCopy)
        _header = reader->ReadAt(first->second, HeaderSize);
    return pageSize;
}

/// The frames up to the last commit, the newest of each page. A frame whose page was spoilt is still the newest copy
/// of that page, and read as a damaged page of the file is, so that the damage drops only the rows that it lies on.
/// Spoilt frames after the last commit are what a kill leaves: the frames of a commit cut short, which a later one may
/// have been written over in part.
void StoreImage::LayFrames(std::vector<Frame> frames, bool headerSpoilt, std::size_t pageSize) {
    const Page largest = BoundCommitMends(frames, pageSize);
    // Where a frame's sum and its words disagree on whether it ends a commit, nobody can tell whether the frames up to
    // it were committed: the log ends before them, as SQLite ends it before a frame that fails, and what the store
    // held at the commit before is read.
    const auto endOf = [&](Page Frame::*commit) {
        std::size_t end = frames.size();
        while (end > 0 && frames[end - 1].*commit == 0) --end;
        return end;
    };
    std::size_t end = std::min(endOf(&Frame::commit), endOf(&Frame::statedCommit));
    const std::size_t either = std::max(endOf(&Frame::commit), endOf(&Frame::statedCommit));
    const auto spoilt = std::find_if(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(either),
                                     [](const Frame& frame) { return frame.spoilt; });
    if (headerSpoilt && either > 0)
        _logFault = "the header of its write-ahead log is damaged, and the frames after it still hold together";
    else if (spoilt != frames.begin() + static_cast<std::ptrdiff_t>(either))
        _logFault =
            fmt::format("frame {} of its write-ahead log is damaged, and the frames after it still hold together",
                        spoilt - frames.begin() + 1);
    const std::vector<Page> sizes = SizesAtCommits(frames, end, largest);
    // A frame whose words and page may all have been spoilt holds the page that it names only when the store has that
    // page; otherwise nobody can tell which page it held, and the log ends before its commit, as SQLite would end it.
    // Its own commit size may be one of the words that were spoilt, so the next commit's size bounds it as well. A
    // page number mended to one that the store cannot have was no mend: the page was spoilt, in a way that the sum
    // cannot tell from a spoilt word. Where the store can have both the page that the frame names and the one that
    // its sum works back to, nobody can tell which it held, nor whether the other's older copy is still its newest:
    // neither is read, unless a later frame holds it.
    for (std::size_t n = 0; n < end; ++n) {
        Frame& frame = frames[n];
        const Page size = frame.known ? sizes[n] : std::max(sizes[n], sizes[n + 1]);
        const auto canHave = [&](Page page) { return page != 0 && page <= size; };
        if (frame.page != frame.statedPage && !canHave(frame.page)) {
            frame.page = frame.statedPage;
            frame.known = false;
        }
        frame.untold = frame.page != frame.statedPage && canHave(frame.statedPage);
        if (frame.known || (frame.page != 0 && frame.page <= std::max(sizes[n], sizes[n + 1]))) continue;
        while (n > 0 && frames[n - 1].commit == 0) --n;
        end = n;
        break;
    }
    for (std::size_t n = 0; n < end; ++n) {
        const Frame& frame = frames[n];
        _frames[frame.page] = frame.untold ? NoCopy : frame.at;
        if (frame.untold) _frames[frame.statedPage] = NoCopy;
    }
    if (end > 0) _loggedCount = frames[end - 1].commit;
}

StoreImage::Page StoreImage::BoundCommitMends(std::vector<Frame>& frames, std::size_t pageSize) const {
    // A store grows only by pages that it writes, and a commit writes no page beyond its size: so no commit's size
    // passes the file's pages and those that the frames up to it name, and none falls short of a page of its own.
    Page largest = static_cast<Page>(std::min<std::uint64_t>(_fileSize / pageSize, UINT32_MAX));
    if (CountIsValid()) largest = std::max(largest, BigEndian(_header, 28));
    for (Frame& frame : frames) {
        const bool mended = frame.commit != frame.statedCommit;
        if (mended && frame.commit != 0 &&
            (frame.commit > std::max(largest, frame.page) || frame.commit < frame.page)) {
            frame.commit = frame.statedCommit;
            frame.known = false;
        }
        if (frame.known) largest = std::max({largest, frame.page, frame.commit});
    }
    return largest;
}

std::vector<StoreImage::Page> StoreImage::SizesAtCommits(const std::vector<Frame>& frames, std::size_t end,
                                                         Page largest) {
    // As the frames whose words are known give it, or a frame whose words may have been spoilt, where it gives no more
    // than those and its own page. A size that the store cannot have had tells nothing, not even whether the frame
    // ended a commit: it is bounded by the next commit, if any.
    std::vector<Page> sizes(end + 1);
    for (std::size_t n = end; n-- > 0;) {
        const Frame& frame = frames[n];
        const bool believed = frame.known || frame.commit <= std::max(largest, frame.page);
        sizes[n] = frame.commit != 0 && believed ? frame.commit : sizes[n + 1];
    }
    return sizes;
}

/// The header's count counts only when the change counter at byte 24 matches the one that it was written with, at
/// byte 92; otherwise SQLite takes the size of the file, or the log's last commit.
void StoreImage::CountPages() {
    if (_pageSize == 0) return;
    const auto inFile = static_cast<Page>(std::min<std::uint64_t>((_fileSize + _pageSize - 1) / _pageSize, UINT32_MAX));
    _pages = _loggedCount.value_or(inFile);
    if (CountIsValid()) _pages = BigEndian(_header, 28);
}

bool StoreImage::CountIsValid() const {
    return _header.size() >= HeaderSize && BigEndian(_header, 28) != 0 &&
           BigEndian(_header, 24) == BigEndian(_header, 92);
}

bool StoreImage::LengthAgrees() const {
    return _pageSize != 0 && !_sizeFromLength && CountIsValid() && std::uint64_t{_pages} * _pageSize == _fileSize;
}

std::uint32_t StoreImage::Encoding() const {
    return _header.size() >= HeaderSize ? BigEndian(_header, 56) : 0;
}

std::size_t StoreImage::UsableSize() const {
    const std::size_t reserved = _header.size() > 20 ? static_cast<unsigned char>(_header[20]) : 0;
    return _pageSize > reserved ? _pageSize - reserved : 0;
}

std::optional<std::string> StoreImage::HeaderFault() const {
    if (_pageSize == 0) return std::nullopt;
    // SQLite writes schema formats 1 to 4, and encodings 1 to 3, or 0 until the first table fixes one. Whether the
    // texts are in the encoding that the header gives is for the schema to bear out: read in another, its statements
    // are no SQL, and its names not the game's.
    if (const std::uint32_t format = BigEndian(_header, 44); format > 4)
        return fmt::format("its header gives a schema format of {}, which SQLite never writes", format);
    if (const std::uint32_t encoding = Encoding(); encoding > 3)
        return fmt::format("its header gives a text encoding of {}, which SQLite never writes", encoding);
    return std::nullopt;
}

std::optional<std::string> StoreImage::Cut() const {
    if (_pageSize == 0) return std::nullopt;
    // Whole pages come from the file, up to its end, and from the log.
    const Page inFile = std::min<std::uint64_t>(_pages, _fileSize / _pageSize);
    const auto beyond = std::ranges::count_if(
        _frames, [&](const auto& frame) { return frame.first > inFile && frame.first <= _pages; });
    const Page whole = inFile + static_cast<Page>(beyond);
    if (whole >= _pages) return std::nullopt;
    return fmt::format("it holds {} of the {} pages that it counts", whole, _pages);
}

void StoreImage::Load() {
    // Bytes beyond the pages that the store counts are never read as a page.
    const std::uint64_t counted = std::uint64_t{_pages} * std::max<std::size_t>(_pageSize, 1);
    if (const std::optional<files::Reader> reader = files::Reader::Open(_file))
        _bytes = reader->ReadAt(0, static_cast<std::size_t>(std::min({reader->Size(), _fileSize, counted})));
    _logged.clear();
    _logOnly.clear();
    const std::optional<files::Reader> reader = _log ? files::Reader::Open(*_log) : std::nullopt;
    if (!reader) return;
    for (const auto& [page, at] : _frames) {
        _logged[page] = at == NoCopy ? std::string() : reader->ReadAt(at, _pageSize);
        if (std::uint64_t{page - 1} * _pageSize >= _bytes.size()) _logOnly.push_back(page);
    }
}

std::optional<std::size_t> StoreImage::SlotOf(Page page) const {
    if (page == 0 || page > _pages) return std::nullopt;
    if (page <= FilePages()) return page - 1;
    const auto found = std::ranges::lower_bound(_logOnly, page);
    if (found == _logOnly.end() || *found != page) return std::nullopt;
    return FilePages() + static_cast<std::size_t>(found - _logOnly.begin());
}

std::string_view StoreImage::Bytes(Page page) const {
    if (page == 0 || page > _pages) return {};
    if (const auto logged = _logged.find(page); logged != _logged.end()) return logged->second;
    const std::uint64_t at = std::uint64_t{page - 1} * _pageSize;
    if (at >= _bytes.size()) return {};
    return std::string_view(_bytes).substr(static_cast<std::size_t>(at), _pageSize);
}

}  // namespace platform
