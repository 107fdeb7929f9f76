#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

/// Files that the game opens by a name it is given. Only regular files are read or appended to: a pipe would wait for
/// a writer that may never come, with the game stalled in it, and a device may never end.
namespace engine::files {

/// A file is there but cannot be used. The text is one line that names it.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What is there by a name, at a first look that follows symbolic links.
enum class Kind { Missing, Regular, Other };
/// Throws `FileError` with the cause when the name cannot be looked at: no right to the folder, a loop of links, ...
Kind KindOf(const std::filesystem::path& path);

/// The whole file; nothing when there is none by that name. Throws `FileError` for anything but a regular file.
std::optional<std::string> ReadIfThere(const std::filesystem::path& path);
/// A regular file opened to read pieces of it, for a file too large to be read whole or that need not be. It is closed
/// with the object.
class Reader {
public:
    /// Nothing when there is no file by that name. Throws `FileError` for anything but a regular file.
    static std::optional<Reader> Open(const std::filesystem::path& path);
    Reader(Reader&& other) noexcept;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    Reader& operator=(Reader&&) = delete;
    ~Reader();

    /// In bytes, as it was when it was opened.
    std::uint64_t Size() const { return _size; }
    /// Up to `size` bytes from `at`, fewer where the file ends. Throws `FileError`.
    std::string ReadAt(std::uint64_t at, std::size_t size) const;

private:
    Reader(std::filesystem::path path, int descriptor, std::uint64_t size);

    std::filesystem::path _path;
    int _descriptor;
    std::uint64_t _size;
};

/// The whole file. Throws `FileError` when it is missing too.
std::string Read(const std::filesystem::path& path);
/// Adds `text` at the end of the file, which is made if need be. Throws `FileError`.
void Append(const std::filesystem::path& path, std::string_view text);
/// Makes the folder and those above it that are missing, each for the user alone (mode 0700), as the saves in them are
/// nobody else's to read. A folder that is there keeps its mode. The error of the first that could not be made, if any.
std::error_code MakeFolders(const std::filesystem::path& path);

}  // namespace engine::files
