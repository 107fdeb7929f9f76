#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {

/// Converts between cells and world points, and measures and turns lists of cells.
///
/// A cell is (column, row) and 2 world units wide. The board is columns 1 to W and rows 1 to H, inside a ring of one
/// cell.
class Utils {
public:
    /// The centre of the cell, at height 0.
    static Vec3 PathToWorldPoint(Vec2i cell);
    /// Truncates, so it gives the nearest cell only for a snapped point.
    static Vec2i ToIndex(Vec3 point);
    /// Snaps x and z down to the lattice of tile centres.
    static Vec3 RoundTO2(Vec3 point);
    static Vec3 ToVector3XZ(Vec2i cell) { return Vec3(cell.x, 0, cell.y); }

    /// Never below (0, 0).
    static Vec2i AreaMaxRange(const std::vector<Vec2i>& area);
    /// Never above (999, 999).
    static Vec2i AreaMinRange(const std::vector<Vec2i>& area);
    static Vec3 AreaOffset(const std::vector<Vec2i>& area) { return ToVector3XZ(AreaMaxRange(area)); }
    /// Gives the cells a quarter turn in place, and with them every child of `figure` but the last.
    static std::vector<Vec2i>& RotateArea(std::vector<Vec2i>& area, Object& figure, bool immediate);

    static Vec2 RandomDirVector2D();
    static Vec3 RandomDirVector3D() { return Vec3(RandomDirVector2D(), 0); }
    /// Measures over x and y only.
    static bool IsCloserThen(Vec3 a, Vec3 b, float distance);
    static bool IsCloserThen(const Object& a, const Object& b, float distance);
    static bool IsCloserThen(const Object& a, Vec3 b, float distance);
    /// Copies the layout of a whole tree, pairing children by index.
    static void CopyRectTransform(const Object& source, Object& target);
    static int ToInt(bool value) { return value ? 1 : 0; }
    static bool ToBool(int value) { return value > 0; }
    static int GetSortingOrder(const Object& object) { return -static_cast<int>(object.Position().y * 100); }
};

}  // namespace game
