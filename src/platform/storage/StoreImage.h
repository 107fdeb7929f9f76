#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The unsigned number in `size` bytes from `at`, most significant first, as SQLite writes its numbers.
inline std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t n = 0; n < size; ++n) value = value << 8 | static_cast<unsigned char>(bytes[at + n]);
    return value;
}

/// The pages of an SQLite store as SQLite would read them: those of the file, and on top of them the committed frames
/// of its write-ahead log. Taken from the bytes alone, so that a store that SQLite refuses, or reads wrongly because it
/// was cut short, can still be looked at page by page.
///
/// Looking costs little: the store's first page and size, and the log read frame by frame, as SQLite replays it, up to
/// its last valid commit, and past a frame that was spoilt after it was written as far as the frames after it hold.
/// Only `Load` reads the pages, and then no more than the two files hold.
class StoreImage {
public:
    using Page = std::uint32_t;  ///< Counted from 1, as in the file.

    /// `log` is the write-ahead log to lay on top; nothing when there is none to read. Throws `files::FileError`.
    StoreImage(std::filesystem::path file, std::optional<std::filesystem::path> log);

    /// Whether the store's first page, from the log when the log holds it, has a store's header with a page size that
    /// can be and that the log's committed frames, if any, agree with; or, where the size cannot be, whose count of
    /// pages the file's length bears out a size for.
    bool HasHeader() const { return _pageSize != 0; }
    std::size_t PageSize() const { return _pageSize; }
    /// Signs of the header's page size that need no page to be read: committed frames in a log of that size, or a file
    /// of exactly the pages that a valid count in the header gives. A size that was taken from the file's length is
    /// no sign of itself.
    bool LogAgrees() const { return _pageSize != 0 && !_frames.empty(); }
    bool LengthAgrees() const;
    /// The header's text encoding: 1 for UTF-8, 2 and 3 for UTF-16 little- and big-endian.
    std::uint32_t Encoding() const;
    /// The bytes of a page that hold data; the last few may be kept for extensions.
    std::size_t UsableSize() const;
    /// The pages of the store, as SQLite counts them.
    Page PageCount() const { return _pages; }
    /// Whether the file is empty while its log holds committed pages: SQLite would remove such a log. SQLite takes a
    /// file of one byte for an empty one, as it may have written that byte itself to make the file.
    bool OnlyInLog() const { return _fileSize <= 1 && !_frames.empty(); }
    /// What the files hold, in bytes: what no value of the store can be longer than.
    std::uint64_t Size() const { return _fileSize + _logSize; }
    std::uint64_t FileSize() const { return _fileSize; }
    /// What in the header shows it wrong for the game's store, or nothing.
    std::optional<std::string> HeaderFault() const;
    /// How the write-ahead log shows damage that no write cut short leaves, or nothing.
    const std::optional<std::string>& LogFault() const { return _logFault; }
    /// How the store was cut short, or nothing when it is whole: when the file and the log hold fewer whole pages than
    /// the store counts. SQLite always writes whole pages, and ignores what lies beyond the last.
    std::optional<std::string> Cut() const;

    /// Reads the pages: the file's bytes and the newest committed frame of each page in the log. Throws
    /// `files::FileError`.
    void Load();
    /// What is left of a page, once loaded: all of it, fewer bytes where the file was cut inside it, or none.
    std::string_view Bytes(Page page) const;
    /// How many pages the loaded image holds: a place for each, from 0, so that what is known of a page can be kept in
    /// a list rather than by its number, which a damaged link may make anything.
    std::size_t Slots() const { return FilePages() + _logOnly.size(); }
    /// The place of a page that the image holds, or nothing for one that it does not.
    std::optional<std::size_t> SlotOf(Page page) const;

private:
    /// A frame of the log, as it was read.
    struct Frame {
        Page page;
        Page commit;          ///< The store's size in pages, on the last frame of a commit; 0 on the others.
        std::uint64_t at;     ///< Where its page begins in the log.
        bool spoilt = false;  ///< Whether its sum failed.
        bool known = true;    ///< Whether its page number and the commit's size are those that were written.
        Page statedPage = page, statedCommit = commit;  ///< As the frame gives them, before they were mended.
        bool untold = false;                            ///< Whether nobody can tell which of the two pages it held.
    };
    /// Where a page's newest copy would be, for a page that has none that can be read.
    static constexpr std::uint64_t NoCopy = 0;
    std::size_t ReadLog();
    void LayFrames(std::vector<Frame> frames, bool headerSpoilt, std::size_t pageSize);
    /// Takes back each mended commit size that the store cannot have had; the largest size that it can have had.
    Page BoundCommitMends(std::vector<Frame>& frames, std::size_t pageSize) const;
    /// The store's size in pages at the commit of each frame up to `end`.
    static std::vector<Page> SizesAtCommits(const std::vector<Frame>& frames, std::size_t end, Page largest);
    void CountPages();
    /// Whether the header's count of pages is one that SQLite wrote with the header as it is.
    bool CountIsValid() const;
    std::size_t FilePages() const { return _pageSize == 0 ? 0 : (_bytes.size() + _pageSize - 1) / _pageSize; }

    std::filesystem::path _file;
    std::optional<std::filesystem::path> _log;
    std::uint64_t _fileSize = 0, _logSize = 0;
    std::string _header;  ///< The first bytes of page 1, from the log when it holds the page.
    std::size_t _pageSize = 0;
    bool _sizeFromLength = false;  ///< Whether the page size is the file's length over the header's count.
    Page _pages = 0;
    std::map<Page, std::uint64_t> _frames;  ///< Where the newest committed copy of each page in the log begins.
    std::optional<std::string> _logFault;
    std::optional<Page> _loggedCount;     ///< The store's size at the log's last commit.
    std::string _bytes;                   ///< The file's, once loaded.
    std::map<Page, std::string> _logged;  ///< The pages in the log, once loaded.
    std::vector<Page> _logOnly;           ///< Those of them beyond the file's bytes, in order.
};

}  // namespace platform
