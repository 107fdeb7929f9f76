#pragma once

#include <nlohmann/json.hpp>

namespace testing_support {

/// The text of a small, sound level of two waves, with the top-level fields in `changes` replaced.
inline std::string SampleLevel(std::string_view changes = "{}") {
    auto level = nlohmann::json::parse(R"({
        "GridSize": [8, 8], "AimIndex": [3, 1],
        "Figures": [{"figuresType": ["Figure1", "Figure2", "Figure3"]}], "FiguresPool": ["Figure1"],
        "WaveInfos": [
            {"entrances": [{"StartIndex": [4, 9], "SpawnInfos": [{"EnemyInfos": [{"Amount": 2}], "SpawnRate": 1}]}]},
            {"entrances": [{"StartIndex": [4, 9], "SpawnInfos": [{"EnemyInfos": [{"Amount": 3}], "SpawnRate": 1}]}]}
        ]})");
    level.update(nlohmann::json::parse(changes));
    return level.dump();
}

}  // namespace testing_support
