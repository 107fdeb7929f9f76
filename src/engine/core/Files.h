#pragma once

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
/// The whole file. Throws `FileError` when it is missing too.
std::string Read(const std::filesystem::path& path);
/// Adds `text` at the end of the file, which is made if need be. Throws `FileError`.
void Append(const std::filesystem::path& path, std::string_view text);
/// Makes the folder and those above it that are missing, each for the user alone (mode 0700), as the saves in them are
/// nobody else's to read. A folder that is there keeps its mode. The error of the first that could not be made, if any.
std::error_code MakeFolders(const std::filesystem::path& path);

}  // namespace engine::files
