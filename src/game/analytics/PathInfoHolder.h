#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace game {

/// The reference maze of one wave, by route.
struct PathNormalForWave {
    std::vector<float> Lengths{0};  ///< World units.
    std::vector<int> Damages{0};
};

using PathWaveInfo = PathNormalForWave;

struct PathNormalLength {
    std::vector<std::optional<PathNormalForWave>> Waves;  ///< Empty where nothing has been recorded.
};

/// The reference mazes against which the analytics measure the player's, by level record and wave. The game only
/// reads it; the operations serve whoever records the values.
class PathInfoHolder {
public:
    /// From path_references.json. Throws `AssetError`.
    static PathInfoHolder Load();

    bool SavePathInfos = true;  ///< Accepts what another holder transfers.
    std::vector<PathNormalLength> Lengths;

    const std::vector<PathNormalLength>& Length() const { return Lengths; }
    void SetLength(std::vector<PathNormalLength> lengths) { Lengths = std::move(lengths); }
    /// Both numbers start at 1.
    void SetWaveInfo(int level, int currentWave, PathWaveInfo info);
    /// Hands over the entries set since the last transfer.
    void TransferTo(PathInfoHolder& main);
    void ClearChanges() { _changedInfo.clear(); }

private:
    std::vector<std::pair<int, int>> _changedInfo;  ///< Level and wave.
};

}  // namespace game
