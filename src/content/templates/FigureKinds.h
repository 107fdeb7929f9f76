#pragma once

#include <string>
#include <vector>

#include "game/figures/FigureType.h"
#include "game/figures/RotationData.h"

namespace services {
class JsonValue;
}

namespace content {

/// One entry of assets/figures.json.
struct FigureKind {
    int ID = 0;
    std::string Name;
    FigureType Type = FigureType::block;
    engine::Color Color;
    std::vector<Vec2i> Cells;  ///< (column, row), joined edge to edge, and starting at column 0 and row 0.
    int CannonBrick = 0;       ///< An index into `Cells`.
    VersionB::RotationPivotType Pivot = VersionB::RotationPivotType::Calculated;
    Vec2i PivotCell{0};  ///< For a custom pivot.
};

/// In order of ID, from 1. Both throw an `AssetError` for a bad entry.
std::vector<FigureKind> ReadFigureKinds(const JsonValue& file);
std::vector<FigureKind> LoadFigureKinds();

}  // namespace content
