#pragma once

#include <map>
#include <string>

namespace content {

/// The tables under assets/ that tune the game, by file, each with the loader that checks it and throws an
/// `AssetError` for a fault. The game reads some of them only when a scene needs them, so it loads them all at start,
/// where a fault can still be told to the player; `playtest check-content` goes through the same list.
const std::map<std::string, void (*)()>& TuningTables();

/// Throws the first table's `AssetError`.
void CheckTuningTables();

}  // namespace content
