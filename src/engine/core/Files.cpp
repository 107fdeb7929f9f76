/*
 * Reads, appends to and creates files and folders through POSIX calls, retrying interrupted reads
 * and writes and turning other failures into FileError. Opening goes through OpenRegular, which
 * accepts only regular files and reports a missing one as empty rather than as an error.
 * Descriptors are held by owning objects, so they are closed on every path out, including a throw.
 */
#include "engine/core/Files.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::files {
namespace {

/// Closes the descriptor with the scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    // The source is left at -1, which its destructor skips, so the descriptor is closed once.
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }

    int Get() const { return _descriptor; }
    /// Leaves the descriptor open, for another owner.
    void Release() { _descriptor = -1; }

private:
    int _descriptor;
};

FileError ErrorAbout(const std::filesystem::path& path, int error) {
    return FileError(fmt::format("{}: {}", path.string(), std::strerror(error)));
}

FileError NotRegular(const std::filesystem::path& path) {
    return FileError(fmt::format("{} is not a regular file", path.string()));
}

/// Empty when there is no file by that name and `flags` make none. It opens without waiting, which a pipe would do
/// until the other end came, and checks what it opened, so that nothing can be swapped in after the first look.
std::optional<Descriptor> OpenRegular(const std::filesystem::path& path, int flags) {
    // Looking first avoids opening a device or pipe at all, since the open itself can have
    // effects.
    if (KindOf(path) == Kind::Other) throw NotRegular(path);
    // The mode matters only when `flags` include O_CREAT, and the process's umask may narrow it.
    Descriptor file(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw ErrorAbout(path, errno);
    }
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) throw ErrorAbout(path, errno);
    if (!S_ISREG(status.st_mode)) throw NotRegular(path);
    return file;
}

}  // namespace

Kind KindOf(const std::filesystem::path& path) {
    std::error_code error;
    // This follows symbolic links, so a link to a regular file counts as regular.
    switch (std::filesystem::status(path, error).type()) {
        case std::filesystem::file_type::not_found: return Kind::Missing;
        case std::filesystem::file_type::regular: return Kind::Regular;
        // A type of none means that the status itself could not be read, for example for lack of
        // permission on a folder.
        case std::filesystem::file_type::none: throw ErrorAbout(path, error.value());
        default: return Kind::Other;
    }
}

std::optional<std::string> ReadIfThere(const std::filesystem::path& path) {
    const std::optional<Descriptor> file = OpenRegular(path, O_RDONLY);
    if (!file) return std::nullopt;
    std::string text;
    // The file's own size, so that a large one is read without a copy on the way.
    if (struct stat status{}; fstat(file->Get(), &status) == 0) text.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        // The size reserved above is only a hint: reading goes on until 0 bytes come back, so a
        // file that grows or shrinks meanwhile is still read to its end.
        const ssize_t bytes = read(file->Get(), buffer.data(), buffer.size());
        if (bytes == 0) return text;
        // EINTR means a signal arrived before any data, so the loop simply tries again.
        if (bytes < 0 && errno != EINTR) throw ErrorAbout(path, errno);
        if (bytes > 0) text.append(buffer.data(), static_cast<std::size_t>(bytes));
    }
}

std::optional<Reader> Reader::Open(const std::filesystem::path& path) {
    std::optional<Descriptor> file = OpenRegular(path, O_RDONLY);
    if (!file) return std::nullopt;
    struct stat status {};
    if (fstat(file->Get(), &status) != 0) throw ErrorAbout(path, errno);
    const int descriptor = file->Get();
    Reader reader(path, descriptor, static_cast<std::uint64_t>(status.st_size));
    // Released only once the Reader owns the descriptor. A throw before that, such as from copying
    // the path, still leaves `file` to close it.
    file->Release();
    return reader;
}

Reader::Reader(std::filesystem::path path, int descriptor, std::uint64_t size)
    : _path(std::move(path)), _descriptor(descriptor), _size(size) {}

Reader::Reader(Reader&& other) noexcept
    : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)), _size(other._size) {}

Reader::~Reader() {
    // A moved-from Reader holds -1 and closes nothing.
    if (_descriptor >= 0) close(_descriptor);
}

std::string Reader::ReadAt(std::uint64_t at, std::size_t size) const {
    std::string bytes(size, '\0');
    std::size_t read = 0;
    while (read < size) {
        // pread takes its own offset and leaves the descriptor's position alone, so calls do not
        // depend on their order. It may return less than asked, hence the loop.
        const ssize_t got = pread(_descriptor, bytes.data() + read, size - read, static_cast<off_t>(at + read));
        if (got == 0) break;
        if (got < 0 && errno != EINTR) throw ErrorAbout(_path, errno);
        if (got > 0) read += static_cast<std::size_t>(got);
    }
    // Past the end the result is short, not an error: 100 bytes asked at 950 of a 1000-byte file
    // give 50.
    bytes.resize(read);
    return bytes;
}

std::string Read(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadIfThere(path);
    if (!text) throw FileError(fmt::format("{} is missing", path.string()));
    return std::move(*text);
}

void Append(const std::filesystem::path& path, std::string_view text) {
    // With O_APPEND the system places each write at the file's current end, even if another
    // process has added to it.
    const std::optional<Descriptor> file = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT);
    if (!file) throw ErrorAbout(path, ENOENT);  // Its folder is gone.
    while (!text.empty()) {
        const ssize_t bytes = write(file->Get(), text.data(), text.size());
        if (bytes < 0 && errno != EINTR) throw ErrorAbout(path, errno);
        // A write may take only part of the text; if 4 of 10 bytes go out, the next pass sends the
        // other 6.
        if (bytes > 0) text.remove_prefix(static_cast<std::size_t>(bytes));
    }
}

std::error_code MakeFolders(const std::filesystem::path& path) {
    std::error_code error;
    // An error here is not reported; the mkdir below then gives the actual cause.
    if (std::filesystem::is_directory(path, error)) return {};
    const std::filesystem::path above = path.parent_path();
    // Parents are made first, by recursion. It ends at an existing folder, at an empty parent of a
    // relative path, or at the root, which is its own parent.
    if (!above.empty() && above != path) {
        if (const std::error_code failed = MakeFolders(above)) return failed;
    }
    // New folders are open to their owner only.
    if (mkdir(path.c_str(), 0700) == 0) return {};
    // Saved at once, because the calls below may overwrite errno.
    const int reason = errno;
    // Another process may have made it meanwhile.
    if (reason == EEXIST && std::filesystem::is_directory(path, error)) return {};
    // Here EEXIST means that something other than a folder has the name, which ENOTDIR says more
    // clearly.
    return {reason == EEXIST ? ENOTDIR : reason, std::generic_category()};
}

}  // namespace engine::files
