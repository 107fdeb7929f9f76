#pragma once

#include <functional>
#include <vector>

#include "services/Prelude.h"

namespace game {
class BrickFigure;
class Figure;
}  // namespace game

/// The settings and records that a figure shares with its rotation on the board.
namespace game::VersionB {

/// Which cell stays in place when a figure turns on the board.
enum class RotationPivotType { Calculated = 0, CanonnBased = 1, CustomPivot = 2 };

/// Shifts the start cell of a figure that turns to the angle `Rotation`, in degrees.
struct IndexOffset {
    int Rotation = 0;
    Vec2i Offset{0};
};

/// The pivot of a `CustomPivot` figure, relative to its start cell. It turns with the figure's cells.
class FigureRotationPivot : public Component {
public:
    Vec2i RotationPivot{0};
};

/// One quarter turn of a shape.
struct AreaRotationData {
    int Radius = 0;         ///< The largest column or row before the turn.
    Vec2i AreaMinRange{0};  ///< Of the turned cells, before their rows were shifted back to 0.
    std::vector<Vec2i> TempArea;
};

/// What a figure hands to its `FigureRotationInGrid`.
struct RotationData {
    Ref<game::Figure> Figure;
    Ref<FigureRotationPivot> RotationPivot;
    std::vector<Ref<BrickFigure>> Bricks;
    std::function<void(bool immediate, float duration)> RotateArea;
    std::function<AreaRotationData(bool changeCustomPivot)> RotateOnlyArea;
    std::function<void(const AreaRotationData& areaData, float duration)> RotateVisually;
};

}  // namespace game::VersionB
