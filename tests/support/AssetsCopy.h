#pragma once

#include <fstream>

#include "engine/core/BuildInfo.h"
#include "game/levels/LevelFiles.h"
#include "playtest/TemporaryFolder.h"

namespace testing_support {

/// A throwaway copy of the game's assets without its levels, for a test to fill or spoil.
class AssetsCopy {
public:
    AssetsCopy() {
        std::filesystem::copy(engine::build::AssetsFolder, Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(Path() / "levels");
        std::filesystem::create_directory(Path() / "levels");
    }

    const std::filesystem::path& Path() const { return _folder.Path(); }
    void Write(const std::string& file, std::string_view text) const { std::ofstream(Path() / file) << text; }
    void WriteLevel(int number, std::string_view text) const { Write(game::LevelFiles::NameOf(number), text); }

private:
    playtest::TemporaryFolder _folder;
};

}  // namespace testing_support
