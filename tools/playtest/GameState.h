#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// Whether a level has started: its scene is loaded, and no offer to resume is waiting for an answer.
bool IsInLevel();
/// "loading", "preparation", "battle", "won" or "lost".
std::string Phase();
/// What a player could tell from the screen: level, wave, phase, hearts, coins, routes, figures, table, panels and
/// controls. Outside a level only the phase, the panels and the controls.
nlohmann::json DescribeGame();

}  // namespace playtest
