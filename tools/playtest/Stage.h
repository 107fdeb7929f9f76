#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "game/towers/AttackModule.h"

namespace game {
class Figure;
struct Saving;
}  // namespace game

/// Sets up battles that no shipped level offers, for measuring and for pictures.
namespace playtest {

class Session;

/// The level number that a staged record is played under: it has no lesson and no special rule.
inline constexpr int StagedLevel = 6;

/// Starts the session on a level record given as JSON, and steps until it is in play.
void StartStaged(Session& session, std::string_view levelJson);

/// Stands a new figure on the board, as a resumed game would. `tower` is for level 5.
engine::Ref<game::Figure> StandFigure(int id, engine::Vec2i startCell, int level = 1,
                                      game::AttackModuleType tower = game::AttackModuleType::Mortar);

/// A full record of the staged level, written as after a wave, with this many board figures whose fields vary as in
/// play, and two locked table figures: for measuring how long a long record takes to read. The board would not hold
/// them all.
game::Saving CrowdedRecord(int figures);

}  // namespace playtest
