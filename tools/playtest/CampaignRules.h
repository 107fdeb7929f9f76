#pragma once

#include <map>

#include "content/templates/FigureKinds.h"
#include "engine/core/Assets.h"
#include "game/levels/LevelInfo.h"

namespace playtest {

inline constexpr int CampaignLength = 70;

/// By level number. Each level is sound by itself; some may be missing.
using Campaign = std::map<int, game::LevelInfo>;

/// What is wrong with the levels for the places they have: their difficulty flags, the order in which they bring in
/// the mechanics, and the boards that the lessons need.
std::vector<engine::AssetError> CampaignFaults(const Campaign& campaign, const std::vector<content::FigureKind>& kinds);

/// Which mechanic lessons do not show their mechanic at work in the first wave, played by a good player who follows
/// the lesson. Each lesson is played in a game of its own on the levels of the assets folder, so there must be no world
/// yet, and every level must be sound: the game refuses to start otherwise.
std::vector<engine::AssetError> LessonPlayFaults();

}  // namespace playtest
