#include "platform/storage/StoreImage.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace platform {
namespace {

namespace files = engine::files;

constexpr std::size_t HeaderSize = 100;
constexpr std::string_view Magic("SQLite format 3\0", 16);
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

private:
    std::uint32_t Word(std::string_view bytes, std::size_t at) const {
        return _bigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at);
    }

    bool _bigEndian;
    Sum _sum;
};

/// The page size that a store's header gives, or 0 when it is no header of a store or the size cannot be.
std::size_t StatedPageSize(std::string_view header) {
    if (header.size() < HeaderSize || !header.starts_with(Magic)) return 0;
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
    // whose pages may all be in the log. The header's page size is believed only where a log that SQLite would replay
    // agrees with it.
    const std::size_t logPageSize = ReadLog();
    const std::size_t stated = StatedPageSize(_header);
    if (!_frames.empty() && stated != logPageSize) return;
    _pageSize = stated;
    CountPages();
}

/// Only the frames up to the last commit count, and only while each frame's sum holds: as SQLite replays a log. A log
/// whose bytes were spoilt after they were written is told from one that a kill cut short by what follows: frames that
/// still go on from the sum that the header, or a frame that fails, stores. SQLite would take such a log for one cut
/// short, and reset it; here it is damage, and every frame that holds is read. The page size of a log that holds
/// together, or 0.
std::size_t StoreImage::ReadLog() {
    const std::optional<files::Reader> reader = _log ? files::Reader::Open(*_log) : std::nullopt;
    if (!reader) return 0;
    _logSize = reader->Size();
    const std::string header = reader->ReadAt(0, LogHeaderSize);
    if (header.size() < LogHeaderSize || (BigEndian(header, 0) & ~1u) != LogMagic || BigEndian(header, 4) != LogVersion)
        return 0;
    const std::size_t pageSize = PageSizeOf(BigEndian(header, 8));
    if (pageSize == 0) return 0;
    const bool bigEndian = BigEndian(header, 0) & 1;
    const std::uint64_t frameSize = FrameHeaderSize + pageSize;
    const auto frameAt = [&](std::uint64_t at) {
        return at + frameSize <= _logSize ? reader->ReadAt(at, frameSize) : std::string();
    };
    std::string salts = header.substr(16, 8);
    // The sum after a frame that goes on from `sum` and is of the log's salts, when it holds.
    const auto after = [&](const std::string& frame, LogSum sum) -> std::optional<LogSum> {
        if (frame.size() < frameSize || BigEndian(frame, 0) == 0 || frame.compare(8, 8, salts) != 0)
            return std::nullopt;
        sum.Add(std::string_view(frame).substr(0, 8));
        sum.Add(std::string_view(frame).substr(FrameHeaderSize));
        if (!sum.Matches(frame, 16)) return std::nullopt;
        return sum;
    };
    LogSum computed(bigEndian);
    computed.Add(std::string_view(header).substr(0, 24));
    LogSum sum = computed;
    if (!computed.Matches(header, 24)) {
        const std::string first = frameAt(LogHeaderSize);
        if (first.size() < frameSize) return 0;
        salts = first.substr(8, 8);
        const LogSum stored(bigEndian, LogSum::Stored(header, 24));
        if (after(first, stored))
            sum = stored;
        else if (!after(first, computed))
            return 0;
        _logFault = "the header of its write-ahead log is damaged, and the frames after it still hold together";
    }
    std::vector<Frame> frames;
    for (std::uint64_t at = LogHeaderSize;; at += frameSize) {
        const std::string frame = frameAt(at);
        if (frame.size() < frameSize) break;
        const Frame read{BigEndian(frame, 0), BigEndian(frame, 4), at + FrameHeaderSize};
        if (const std::optional<LogSum> next = after(frame, sum)) {
            sum = *next;
            frames.push_back(read);
            continue;
        }
        // The frame after one that fails goes on from the sum that it stores, or from the one that it should have.
        const std::string following = frameAt(at + frameSize);
        LogSum should = sum;
        should.Add(std::string_view(frame).substr(0, 8));
        should.Add(std::string_view(frame).substr(FrameHeaderSize));
        const LogSum stored(bigEndian, LogSum::Stored(frame, 16));
        if (after(following, stored))
            sum = stored;
        else if (after(following, should))
            sum = should;
        else
            break;
        frames.push_back({read.page, read.commit, read.at, false});
        if (!_logFault)
            _logFault =
                fmt::format("frame {} of its write-ahead log is damaged, and the frames after it still hold together",
                            frames.size());
    }
    LayFrames(frames);
    if (const auto first = _frames.find(1); first != _frames.end() && !IsMissing(1))
        _header = reader->ReadAt(first->second.at, HeaderSize);
    return pageSize;
}

/// The whole frames up to the last commit, the newest of each page. A page whose newest frame is spoilt is missing, as
/// its older copies are no longer the store's. SQLite writes the frames of a commit in the order of their pages, so a
/// spoilt frame whose number is out of that order, or beyond the store, had its number spoilt: then every page between
/// those of the frames beside it is missing.
void StoreImage::LayFrames(const std::vector<Frame>& frames) {
    const auto isEnd = [&](std::size_t n) { return frames[n].whole && frames[n].commit != 0; };
    std::size_t end = frames.size();
    while (end > 0 && !isEnd(end - 1)) --end;
    if (end == 0) return;
    _loggedCount = frames[end - 1].commit;
    for (std::size_t n = 0; n < end; ++n) {
        const Frame& frame = frames[n];
        if (frame.whole) {
            _frames[frame.page] = {frame.at, n};
            continue;
        }
        std::optional<std::size_t> before, beyond;
        for (std::size_t m = n; m-- > 0 && !before && !isEnd(m);) {
            if (frames[m].whole) before = m;
        }
        for (std::size_t m = n + 1; m < end && !beyond && frame.commit == 0; ++m) {
            if (frames[m].whole) beyond = m;
        }
        const Page low = before ? frames[*before].page : 0, high = beyond ? frames[*beyond].page : UINT32_MAX;
        std::optional<Page> size;
        for (std::size_t m = n; m < end && !size; ++m) {
            if (isEnd(m)) size = frames[m].commit;
        }
        const bool inOrder = frame.page > low && frame.page < high && frame.page <= size.value_or(UINT32_MAX);
        _gaps.push_back(inOrder ? Gap{frame.page, frame.page, frame.page, n} : Gap{low, high, frame.page, n});
    }
}

bool StoreImage::IsMissing(Page page) const {
    const auto frame = _frames.find(page);
    return std::ranges::any_of(_gaps, [&](const Gap& gap) {
        const bool covered = (page > gap.low && page < gap.high) || page == gap.stated;
        return covered && (frame == _frames.end() || frame->second.index < gap.frame);
    });
}

/// The header's count counts only when the change counter at byte 24 matches the one that it was written with, at
/// byte 92; otherwise SQLite takes the size of the file, or the log's last commit.
void StoreImage::CountPages() {
    if (_pageSize == 0) return;
    const auto inFile = static_cast<Page>(std::min<std::uint64_t>((_fileSize + _pageSize - 1) / _pageSize, UINT32_MAX));
    _pages = _loggedCount.value_or(inFile);
    // A first page that is missing from a damaged log leaves only the file's older copy, whose count may be old.
    if (CountIsValid() && !IsMissing(1)) _pages = BigEndian(_header, 28);
}

bool StoreImage::CountIsValid() const {
    return _header.size() >= HeaderSize && BigEndian(_header, 28) != 0 &&
           BigEndian(_header, 24) == BigEndian(_header, 92);
}

bool StoreImage::LengthAgrees() const {
    return _pageSize != 0 && CountIsValid() && std::uint64_t{_pages} * _pageSize == _fileSize;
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
    const auto beyond = std::ranges::count_if(_frames, [&](const auto& frame) {
        return frame.first > inFile && frame.first <= _pages && !IsMissing(frame.first);
    });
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
    for (const auto& [page, frame] : _frames) {
        if (IsMissing(page)) continue;
        _logged[page] = reader->ReadAt(frame.at, _pageSize);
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
    if (page == 0 || page > _pages || IsMissing(page)) return {};
    if (const auto logged = _logged.find(page); logged != _logged.end()) return logged->second;
    const std::uint64_t at = std::uint64_t{page - 1} * _pageSize;
    if (at >= _bytes.size()) return {};
    return std::string_view(_bytes).substr(static_cast<std::size_t>(at), _pageSize);
}

}  // namespace platform
