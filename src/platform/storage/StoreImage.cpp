#include "platform/storage/StoreImage.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace platform {
namespace {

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
    explicit LogSum(bool bigEndian) : _bigEndian(bigEndian) {}

    void Add(std::string_view bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            _sum[0] += Word(bytes, at) + _sum[1];
            _sum[1] += Word(bytes, at + 4) + _sum[0];
        }
    }

    bool Matches(std::string_view bytes, std::size_t at) const {
        return BigEndian(bytes, at) == _sum[0] && BigEndian(bytes, at + 4) == _sum[1];
    }

private:
    std::uint32_t Word(std::string_view bytes, std::size_t at) const {
        return _bigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at);
    }

    bool _bigEndian;
    std::array<std::uint32_t, 2> _sum{};
};

}  // namespace

StoreImage::StoreImage(std::string file, std::string log) : _file(std::move(file)), _log(std::move(log)) {
    // An empty file is a store not written yet, whose pages may all be in the log.
    if (!_file.empty()) {
        if (_file.size() < HeaderSize || !std::string_view(_file).starts_with(Magic)) return;
        _pageSize = PageSizeOf(BigEndian(_file, 14) & 0xffff);
        if (_pageSize == 0) return;
    }
    ReadLog();
    CountPages();
}

/// Only the frames up to the last commit count, and only while each frame's sum holds: as SQLite replays a log.
void StoreImage::ReadLog() {
    const std::string_view log(_log);
    if (log.size() < LogHeaderSize || (BigEndian(log, 0) & ~1u) != LogMagic || BigEndian(log, 4) != LogVersion) return;
    const std::size_t pageSize = PageSizeOf(BigEndian(log, 8));
    if (pageSize == 0 || (_pageSize != 0 && pageSize != _pageSize)) return;
    LogSum sum(BigEndian(log, 0) & 1);
    sum.Add(log.substr(0, 24));
    if (!sum.Matches(log, 24)) return;
    _pageSize = pageSize;
    std::map<Page, std::string_view> uncommitted;
    for (std::size_t at = LogHeaderSize; at + FrameHeaderSize + pageSize <= log.size();
         at += FrameHeaderSize + pageSize) {
        const std::string_view frame = log.substr(at, FrameHeaderSize + pageSize);
        const Page page = BigEndian(frame, 0);
        if (page == 0 || BigEndian(frame, 8) != BigEndian(log, 16) || BigEndian(frame, 12) != BigEndian(log, 20)) break;
        sum.Add(frame.substr(0, 8));
        sum.Add(frame.substr(FrameHeaderSize));
        if (!sum.Matches(frame, 16)) break;
        uncommitted[page] = frame.substr(FrameHeaderSize);
        if (const Page size = BigEndian(frame, 4); size != 0) {
            for (const auto& [number, bytes] : uncommitted) _logged[number] = bytes;
            uncommitted.clear();
            _loggedCount = size;
        }
    }
}

/// The header's count counts only when the change counter at byte 24 matches the one that it was written with, at
/// byte 92; otherwise SQLite takes the size of the file, or the log's last commit.
void StoreImage::CountPages() {
    if (_pageSize == 0) return;
    const Page inFile = static_cast<Page>((_file.size() + _pageSize - 1) / _pageSize);
    _pages = _loggedCount.value_or(inFile);
    const std::string_view first = Bytes(1);
    if (first.size() < HeaderSize) return;
    const Page counted = BigEndian(first, 28);
    if (counted != 0 && BigEndian(first, 24) == BigEndian(first, 92)) _pages = counted;
}

std::size_t StoreImage::UsableSize() const {
    const std::string_view first = Bytes(1);
    const std::size_t reserved = first.size() > 20 ? static_cast<unsigned char>(first[20]) : 0;
    return _pageSize > reserved ? _pageSize - reserved : 0;
}

std::string_view StoreImage::Bytes(Page page) const {
    if (page == 0 || page > _pages) return {};
    if (const auto logged = _logged.find(page); logged != _logged.end()) return logged->second;
    const std::size_t at = (page - 1) * _pageSize;
    if (at >= _file.size()) return {};
    return std::string_view(_file).substr(at, _pageSize);
}

std::optional<std::string> StoreImage::Cut() const {
    if (_pageSize == 0) return std::nullopt;
    if (_file.size() % _pageSize != 0)
        return fmt::format("its {} bytes are no whole number of pages of {} bytes", _file.size(), _pageSize);
    // Whole pages come from the file, up to its end, and from the log.
    const Page inFile = std::min<Page>(_pages, static_cast<Page>(_file.size() / _pageSize));
    const auto beyond = std::ranges::count_if(
        _logged, [&](const auto& frame) { return frame.first > inFile && frame.first <= _pages; });
    const Page whole = inFile + static_cast<Page>(beyond);
    if (whole >= _pages) return std::nullopt;
    return fmt::format("it holds {} of the {} pages that it counts", whole, _pages);
}

std::string StoreImage::Whole() const {
    std::string whole;
    if (Cut()) return whole;
    whole.reserve(std::size_t{_pages} * _pageSize);
    for (Page page = 1; page <= _pages; ++page) whole += Bytes(page);
    // A copy in memory has no log, so it reads as a store kept without one.
    if (whole.size() >= HeaderSize) whole[18] = whole[19] = 1;
    return whole;
}

}  // namespace platform
