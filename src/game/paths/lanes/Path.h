#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "game/paths/lanes/PathBounds.h"

namespace game::CustomPath {

enum class AgentAlignment { Middle, RandomScatter, MiddleRandomScatter };

/// A band divided into parallel lanes. It deals them so that a crowd spreads out, the same way each time a wave is
/// played.
class Path {
public:
    Path(const PathBounds& bounds, int lineCount);

    /// One point for each cross-section. Lane 0 is nearest to `PointA`.
    std::vector<std::vector<Vec3>> PathLines;
    std::vector<Vec3> MainLine;

    int LineCount() const { return static_cast<int>(PathLines.size()); }
    const std::vector<Vec3>& GetLinePoints(AgentAlignment alignment);
    /// Never the same twice running, if there is a choice.
    int GetRandomLineIndex();
    /// Deals the middle lanes in cycles. Only sets of one to four lanes have any.
    int GetRandomMiddleLineIndex();

private:
    int PickExcept(std::vector<int> lanes, const std::vector<int>& used);

    std::vector<int> _allLines;
    std::vector<int> _middleLines;
    std::vector<int> _usedMiddleLines;
    Random _random;
    std::vector<int> _prevUsedLines{-1};
};

}  // namespace game::CustomPath
