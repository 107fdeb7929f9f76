#pragma once

#include <array>

namespace content {

/// The prices and thresholds of assets/table.json.
struct TableTuning {
    int FigureCoinCost = 0;
    int Level2After = 0;
    int Level3After = 0;
    std::array<int, 4> BoosterPrices{};  ///< By `BoosterType`.

    /// Throws `AssetError`.
    static TableTuning Load();
};

}  // namespace content
