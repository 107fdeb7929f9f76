/*
 * Spreads lanes evenly across a band's cross-sections and picks among them with a generator seeded
 * from level and wave. Level 3, wave 5 gives seed 305, so the same requests in the same order get
 * the same lanes.
 */
#include "game/paths/lanes/Path.h"

#include <numeric>

#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"

namespace game::CustomPath {
namespace {

// Three lanes give {1} and four give {1, 2}.
std::vector<int> MiddleLanes(int count) {
    if (count < 1 || count > 4) return {};
    if (count % 2 == 1) return {count / 2};
    return {count / 2 - 1, count / 2};
}

}  // namespace

Path::Path(const PathBounds& bounds, int lineCount)
    : PathLines(lineCount),
      _allLines(lineCount),
      _middleLines(MiddleLanes(lineCount)),
      // Unsigned, so that the highest level numbers wrap rather than overflow.
      _random(static_cast<std::uint64_t>(EnemySpawner::CurrrentWave()) +
              static_cast<std::uint64_t>(LevelData::Level()) * 100) {
    for (const auto& [a, b] : bounds.Bounds) {
        // Dividing by one more than the lane count keeps lanes off the edges: a width of 4 with
        // three lanes puts them at 1, 2 and 3.
        const Vec3 spacing = (b - a) / (lineCount + 1.0f);
        for (int lane = 0; lane < lineCount; ++lane) PathLines[lane].push_back(a + spacing * (lane + 1.0f));
        MainLine.push_back(a + (b - a) * 0.5f);
    }
    std::iota(_allLines.begin(), _allLines.end(), 0);
}

const std::vector<Vec3>& Path::GetLinePoints(AgentAlignment alignment) {
    if (alignment == AgentAlignment::MiddleRandomScatter) return PathLines.at(GetRandomMiddleLineIndex());
    if (alignment == AgentAlignment::RandomScatter) return PathLines.at(GetRandomLineIndex());
    return MainLine;
}

int Path::GetRandomLineIndex() {
    // A single lane is not excluded, as that would leave nothing to pick from.
    const int lane = PickExcept(_allLines, LineCount() > 1 ? _prevUsedLines : std::vector<int>());
    _prevUsedLines = {lane};
    return lane;
}

// Each cycle opens with the lower middle lane, so four lanes deal 1, 2, 1, 2. Without middle
// lanes, at throws.
int Path::GetRandomMiddleLineIndex() {
    const int lane = _usedMiddleLines.empty() ? _middleLines.at(0) : PickExcept(_middleLines, _usedMiddleLines);
    _usedMiddleLines.push_back(lane);
    if (_usedMiddleLines.size() == _middleLines.size()) _usedMiddleLines.clear();
    return lane;
}

int Path::PickExcept(std::vector<int> lanes, const std::vector<int>& used) {
    for (const int lane : used) std::erase(lanes, lane);
    return lanes.at(_random.Range(0, static_cast<int>(lanes.size())));
}

}  // namespace game::CustomPath
