/*
 * Keeps reference values by level and wave, loaded from JSON or recorded at run time.
 * `SetWaveInfo` makes room for an entry, stores it and notes its numbers, and `TransferTo` replays
 * the noted entries into another holder.
 */
#include "game/analytics/PathInfoHolder.h"

#include "game/levels/EnemySpawner.h"
#include "services/assets/JsonValue.h"

namespace game {
namespace {

PathNormalLength WithEmptyWaves(std::size_t levelIndex) {
    PathNormalLength level;
    level.Waves.resize(EnemySpawner::Instance->GetLevel(static_cast<int>(levelIndex)).WaveInfos.size());
    return level;
}

std::optional<PathNormalForWave> ReadWave(const JsonValue& row) {
    row.AllowOnly({"Lengths", "Damages"});
    PathNormalForWave wave;
    row.Read("Lengths", wave.Lengths);
    row.Read("Damages", wave.Damages);
    return wave;
}

}  // namespace

PathInfoHolder PathInfoHolder::Load() {
    PathInfoHolder holder;
    holder.Lengths = JsonValue::Load("path_references.json")["levels"].List(
        [](const JsonValue& waves) { return PathNormalLength{waves.List(ReadWave)}; });
    return holder;
}

void PathInfoHolder::SetWaveInfo(int level, int currentWave, PathWaveInfo info) {
    while (std::ssize(Lengths) < level) Lengths.push_back(WithEmptyWaves(Lengths.size()));
    PathNormalLength& entry = Lengths.at(level - 1);
    // A record that is too short is rebuilt with an empty slot for each wave of the level, not
    // extended.
    if (std::ssize(entry.Waves) < currentWave) entry = WithEmptyWaves(level - 1);
    entry.Waves.at(currentWave - 1) = std::move(info);
    _changedInfo.emplace_back(level, currentWave);
}

void PathInfoHolder::TransferTo(PathInfoHolder& main) {
    // Taken out before the check, so entries that `main` refuses are not offered again.
    const auto changes = std::exchange(_changedInfo, {});
    if (!main.SavePathInfos) return;
    for (const auto& [level, wave] : changes) {
        // A noted slot can be empty by now, since a rebuild of its level clears it.
        if (const auto& info = Lengths.at(level - 1).Waves.at(wave - 1)) main.SetWaveInfo(level, wave, *info);
    }
}

}  // namespace game
