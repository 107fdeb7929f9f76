#pragma once

#include "game/levels/LevelInfo.h"

/// The levels under assets/levels. A file holds one `LevelInfo` under its own field names: pairs are [x, y],
/// enumerations go by name and an omitted field has its default. A bad file is an `AssetError`.
namespace game::LevelFiles {

/// "levels/007.json" for level 7.
std::string NameOf(int level);
/// Reads the fields only; a zero `GridSize` becomes the default one. `name` is for the error texts.
LevelInfo Parse(std::string_view json, const std::string& name);
/// From level 1 up to the last file, each proved playable. They are read once per run of the application.
const std::vector<std::shared_ptr<const LevelInfo>>& All();
/// Puts another record in a level's place, unchecked, until the application quits. It counts from the next scene load.
void Replace(int level, LevelInfo record);

}  // namespace game::LevelFiles
