#include "platform/storage/RollbackJournal.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "platform/storage/StoreImage.h"

namespace platform {
namespace {

namespace files = engine::files;

constexpr std::string_view Magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
constexpr std::size_t HeaderSize = 28;

bool IsPowerOfTwo(std::uint64_t size, std::uint64_t least, std::uint64_t most) {
    return size >= least && size <= most && (size & (size - 1)) == 0;
}

/// A record's sum, as SQLite makes it: the count that the header gives to start from, and every 200th byte of the page
/// from its end.
std::uint32_t SumOf(std::string_view page, std::uint32_t start) {
    std::uint32_t sum = start;
    for (auto at = static_cast<std::ptrdiff_t>(page.size()) - 200; at > 0; at -= 200)
        sum += static_cast<unsigned char>(page[static_cast<std::size_t>(at)]);
    return sum;
}

/// The records of one part of a journal, after its header, as SQLite reads them.
class Records {
public:
    Records(const files::Reader& reader, std::uint64_t begin, std::size_t pageSize)
        : _reader(reader), _begin(begin), _pageSize(pageSize) {}

    std::uint64_t Size() const { return 4 + _pageSize + 4; }
    std::uint64_t At(std::uint64_t record) const { return _begin + record * Size(); }
    bool Exists(std::uint64_t record) const { return At(record) + Size() <= _reader.Size(); }

    std::string Read(std::uint64_t record) const {
        return _reader.ReadAt(At(record), static_cast<std::size_t>(Size()));
    }

    /// Whether a record that was read holds with the sum that the header starts from.
    bool Holds(std::string_view bytes, std::uint32_t start) const {
        return bytes.size() == Size() && BigEndian(bytes, 0, 4) != 0 &&
               BigEndian(bytes, 4 + _pageSize, 4) == SumOf(bytes.substr(4, _pageSize), start);
    }

    /// The sum that a record's page was summed from, worked back from the sum that it stores.
    std::uint32_t StartOf(std::string_view bytes) const {
        return static_cast<std::uint32_t>(BigEndian(bytes, 4 + _pageSize, 4)) - SumOf(bytes.substr(4, _pageSize), 0);
    }

private:
    const files::Reader& _reader;
    std::uint64_t _begin;
    std::size_t _pageSize;
};

/// The parts of a journal, each a header and records, up to the first that does not hold.
std::optional<std::string> SpoiltParts(const files::Reader& reader, std::size_t pageSize) {
    // Whether a part of the journal begins at `header` whose first record holds.
    const auto partHolds = [&](std::uint64_t header) {
        if (header + HeaderSize > reader.Size()) return false;
        const std::string bytes = reader.ReadAt(header, HeaderSize);
        const std::uint64_t sector = BigEndian(bytes, 20, 4), stated = BigEndian(bytes, 24, 4);
        if (!bytes.starts_with(Magic) || !IsPowerOfTwo(sector, 32, 65536) || !IsPowerOfTwo(stated, 512, 65536))
            return false;
        const Records records(reader, header + sector, stated);
        return records.Exists(0) && records.Holds(records.Read(0), static_cast<std::uint32_t>(BigEndian(bytes, 12, 4)));
    };
    for (std::uint64_t header = 0; header + HeaderSize <= reader.Size();) {
        const std::string bytes = reader.ReadAt(header, HeaderSize);
        const auto count = static_cast<std::uint32_t>(BigEndian(bytes, 8, 4));
        const auto start = static_cast<std::uint32_t>(BigEndian(bytes, 12, 4));
        const std::uint64_t sector = BigEndian(bytes, 20, 4), stated = BigEndian(bytes, 24, 4);
        const bool sizes = IsPowerOfTwo(sector, 32, 65536) && IsPowerOfTwo(stated, 512, 65536);
        const Records records(reader, header + (sizes ? sector : 512), sizes ? stated : pageSize);
        const bool magic = bytes.starts_with(Magic);
        if (!magic || !sizes) {
            // A later header that is none ends the journal, as SQLite takes it; so does a first one whose records do
            // not hold either, with its start or with the one that the first record was summed from.
            if (header != 0 || pageSize == 0 || !records.Exists(1)) return std::nullopt;
            const std::string first = records.Read(0);
            if (records.Holds(first, start) || records.Holds(records.Read(1), records.StartOf(first)))
                return "its header is spoilt, and the records after it hold";
            return std::nullopt;
        }
        // SQLite counts the records by the journal's size where the header gives none.
        const bool counted = count != 0 && count != 0xffffffff;
        std::uint64_t record = 0;
        for (; !counted || record < count; ++record) {
            // SQLite makes a part's count once its records are written and synced, before any page of the store.
            if (!records.Exists(record))
                return counted ? std::optional<std::string>("it was cut short inside the records that it counts")
                               : std::nullopt;
            const std::string read = records.Read(record);
            if (records.Holds(read, start)) continue;
            // What comes after: the next record of this part, or the next part. The first record's start may be what
            // was spoilt, in the header.
            const std::string next = records.Exists(record + 1) ? records.Read(record + 1) : std::string();
            const bool nextHolds =
                counted && record + 1 >= count
                    ? partHolds((records.At(count) + sector - 1) / sector * sector)
                    : records.Holds(next, start) || (record == 0 && records.Holds(next, records.StartOf(read)));
            if (nextHolds) return fmt::format("record {} is spoilt, and the records after it hold", record + 1);
            return std::nullopt;
        }
        // A count made smaller leaves records after it that hold.
        if (records.Exists(record) && records.Holds(records.Read(record), start))
            return "its count of records is spoilt, and the records after them hold";
        const std::uint64_t end = records.At(record);
        header = (end + sector - 1) / sector * sector;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SpoiltJournal(const std::filesystem::path& journal, std::size_t pageSize) {
    try {
        const std::optional<files::Reader> reader = files::Reader::Open(journal);
        return reader ? SpoiltParts(*reader, pageSize) : std::nullopt;
    } catch (const files::FileError&) {
        return std::nullopt;  // For the rollback to refuse, with the cause.
    }
}

}  // namespace platform
