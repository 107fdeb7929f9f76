#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// The records that go with the mission events. Their field names are the names under which they are sent and stored.
namespace game {

/// What both gameplay records say about a wave. The path figures are those of its longest route.
struct IGameplayData {
    int purchased_blocks = 0;
    int path_length = 0;  ///< World units.
    int path_ratio = 0;   ///< Percent of the reference; 0 without one.
    int damage_amount = 0;
    int damage_ratio = 0;  ///< Percent of the reference; 0 without one.
    int path_reached = 0;  ///< Percent of the route that the most successful enemy walked.
    int revive_count = 0;
    int rv_blocks = 0;
    float current_Health = 0;
    std::vector<std::string> mechanic;
    int AverageUsedBlocks = 0;         ///< Despite the name, the sum of the placed figures' levels.
    std::optional<bool> perfect_maze;  ///< Empty on a level without mechanics.
};

struct GameplayData : IGameplayData {};

struct StepGameplayData : IGameplayData {
    std::vector<std::string> mechanic_used;
    int difficulty_ratio = 0;  ///< Percent.
    int win_streak = 0;
};

struct StartGameplayData {
    std::vector<std::string> mechanic;
    int AverageUsedBlocks = 0;
};

struct MissionData {
    int step_count = 0;
    std::string step_name;

    static MissionData OfWave(int wave) { return {wave, "wave_" + std::to_string(wave)}; }
};

struct EconomyData {
    int coin_balance = 0;
    int coin_spent = 0;
};

void to_json(nlohmann::json& json, const GameplayData& data);
void to_json(nlohmann::json& json, const StepGameplayData& data);
void to_json(nlohmann::json& json, const StartGameplayData& data);
void to_json(nlohmann::json& json, const MissionData& data);
void to_json(nlohmann::json& json, const EconomyData& data);
/// An absent key leaves its field at zero.
void from_json(const nlohmann::json& json, GameplayData& data);
void from_json(const nlohmann::json& json, StepGameplayData& data);

}  // namespace game
