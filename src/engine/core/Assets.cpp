/*
 * Resolves asset names to paths and reads them whole. A folder set by SetFolder takes precedence
 * over the default, which is looked up once and then kept.
 */
#include "engine/core/Assets.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/Files.h"

namespace engine::assets {
namespace {

std::filesystem::path chosenFolder;

bool IsThere(const std::filesystem::path& path) {
    // The error code overload does not throw; a path that cannot be examined counts as absent.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::filesystem::path DefaultFolder() {
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // A program at /opt/x/bin/game looks in /opt/x/share/brickhold.
    const auto installed = program.parent_path().parent_path() / "share/brickhold";
    return IsThere(installed) ? installed : build::AssetsFolder;
}

}  // namespace

void SetFolder(std::filesystem::path folder) {
    chosenFolder = std::move(folder);
}

std::filesystem::path Folder() {
    static const std::filesystem::path defaultFolder = DefaultFolder();
    return chosenFolder.empty() ? defaultFolder : chosenFolder;
}

std::filesystem::path PathOf(std::string_view name) {
    const auto authored = Folder() / name;
    const auto generated = std::filesystem::path(build::GeneratedFolder) / name;
    // An authored file hides a generated one of the same name. When neither exists the authored
    // path is returned, so that is the one an error names.
    return IsThere(authored) || !IsThere(generated) ? authored : generated;
}

bool Exists(std::string_view name) {
    return IsThere(PathOf(name));
}

std::string Read(std::string_view name) {
    const std::filesystem::path path = PathOf(name);
    try {
        std::optional<std::string> text = files::ReadIfThere(path);
        if (!text) throw AssetError("Cannot read " + path.string());
        return std::move(*text);
    } catch (const files::FileError& error) {
        // Callers then have a single exception type to catch, whether the file is missing or
        // unreadable.
        throw AssetError(error.what());
    }
}

}  // namespace engine::assets
