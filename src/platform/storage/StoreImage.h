#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The unsigned number in `size` bytes from `at`, most significant first, as SQLite writes its numbers.
inline std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t n = 0; n < size; ++n) value = value << 8 | static_cast<unsigned char>(bytes[at + n]);
    return value;
}

/// The pages of an SQLite store as SQLite would read them: those of the file, and on top of them the committed frames
/// of its write-ahead log. Taken from the bytes alone, so that a store that SQLite refuses, or reads wrongly because it
/// was cut short, can still be looked at page by page. It holds no more than the two files' own bytes.
class StoreImage {
public:
    using Page = std::uint32_t;  ///< Counted from 1, as in the file.

    /// `log` is the write-ahead log's bytes; empty when there is none.
    StoreImage(std::string file, std::string log);

    /// Whether the file begins with the header of an SQLite store, with a page size that can be.
    bool HasHeader() const { return _pageSize != 0; }
    std::size_t PageSize() const { return _pageSize; }
    /// The bytes of a page that hold data; the last few may be kept for extensions.
    std::size_t UsableSize() const;
    /// The pages of the store, as SQLite counts them.
    Page PageCount() const { return _pages; }
    /// What is left of a page: all of it, fewer bytes where the file was cut inside it, or none.
    std::string_view Bytes(Page page) const;
    /// How the store was cut short, or nothing when it is whole. SQLite always writes whole pages, and the header's
    /// count of them, when it counts, says how many there must be.
    std::optional<std::string> Cut() const;
    /// The pages one after the other, as a store without a log for SQLite to read from memory. Only for a whole store,
    /// which is no larger than the files.
    std::string Whole() const;

private:
    void ReadLog();
    void CountPages();
    std::uint32_t FileHeaderWord(std::size_t at) const;

    std::string _file;
    std::string _log;
    std::size_t _pageSize = 0;
    Page _pages = 0;
    std::map<Page, std::string_view> _logged;  ///< The newest committed frame of each page in the log.
    std::optional<Page> _loggedCount;          ///< The store's size at the log's last commit.
};

}  // namespace platform
