#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file under the assets folder is missing or wrong. The text names the file, and the field where there is one.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    AssetError(const std::string& inFile, const std::string& inField, const std::string& why)
        : std::runtime_error(inFile + ": " + (inField.empty() ? "" : inField + ": ") + why),
          file(inFile),
          field(inField),
          reason(why) {}

    std::string file;
    std::string field;  ///< Such as "WaveInfos[0].entrances"; empty for the file as a whole.
    std::string reason;
};

/// The files that ship with the game, by paths such as "levels/001.json".
namespace assets {

/// Empty restores the build's own assets folder.
void SetFolder(std::filesystem::path folder);
std::filesystem::path Folder();
/// Looks in the assets folder, then among the files that the build generated.
std::filesystem::path PathOf(std::string_view name);
bool Exists(std::string_view name);
/// The whole file. Throws `AssetError`.
std::string Read(std::string_view name);

}  // namespace assets
}  // namespace engine
