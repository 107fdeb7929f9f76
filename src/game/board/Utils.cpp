/*
 * Converts between board cells and world points, and turns a figure's cell list together with its
 * bricks. Both conversions rely on BorderManager::OffsetToCenter, one subtracting it and the other
 * adding it, so they are inverse only while that offset stays the same. Snapping rounds down to
 * even coordinates, then adds the shifts held by InputManager. A turn changes the caller's list at
 * once, while the bricks may still be sliding to their places.
 */
#include "game/board/Utils.h"

#include "engine/math/Random.h"
#include "engine/tween/Motion.h"
#include "engine/ui/RectTransform.h"
#include "game/board/BorderManager.h"
#include "game/figures/InputManager.h"

namespace game {
namespace {

/// The shift by 1000 keeps the remainder positive anywhere near the board.
float FloorToEven(float value) {
    // For -0.5 the floor is 999, less a remainder of 1 gives 998, and so -2. Without the shift,
    // fmod(-1, 2) is -1 and the result would be 0, one tile too high.
    const float whole = std::floor(value + 1000);
    return whole - std::fmod(whole, 2.0f) - 1000;
}

}  // namespace

Vec3 Utils::PathToWorldPoint(Vec2i cell) {
    return ToVector3XZ(cell * 2) - BorderManager::OffsetToCenter();
}

Vec2i Utils::ToIndex(Vec3 point) {
    const Vec3 scaled = (point + BorderManager::OffsetToCenter()) * 0.5f;
    return {static_cast<int>(scaled.x), static_cast<int>(scaled.z)};
}

Vec3 Utils::RoundTO2(Vec3 point) {
    return {FloorToEven(point.x) + InputManager::SizeChangeHorizontal(), point.y,
            FloorToEven(point.z) + InputManager::SizeChangeVertical()};
}

Vec2i Utils::AreaMaxRange(const std::vector<Vec2i>& area) {
    Vec2i largest(0);
    for (const Vec2i& cell : area) largest = glm::max(largest, cell);
    return largest;
}

// An empty list leaves the starting value of 999 on both axes.
Vec2i Utils::AreaMinRange(const std::vector<Vec2i>& area) {
    Vec2i smallest(999);
    for (const Vec2i& cell : area) smallest = glm::min(smallest, cell);
    return smallest;
}

// Each cell (x, y) becomes (y, extent - x), then the rows are lowered until the smallest is 0. For
// {(0,0), (0,1)} the extent is 1, the turn gives {(0,1), (1,1)}, and lowering by 1 gives {(0,0),
// (1,0)}.
std::vector<Vec2i>& Utils::RotateArea(std::vector<Vec2i>& area, Object& figure, bool immediate) {
    const Vec2i largest = AreaMaxRange(area);
    const int extent = std::max(largest.x, largest.y);
    for (Vec2i& cell : area) cell = {cell.y, extent - cell.x};
    const int lowestRow = AreaMinRange(area).y;
    for (Vec2i& cell : area) cell.y -= lowestRow;

    // Bricks take the same turn with the cell lengths doubled, as a cell is 2 units wide. In the
    // example above, the brick at x 0, z 2 goes to x 2, z 2 - 0 - 2 = 0.
    for (int i = 0; i < figure.ChildCount() - 1; ++i) {
        Object& brick = figure.Child(i);
        const Vec3 from = brick.LocalPosition();
        const Vec3 to(from.z, from.y, 2 * extent - from.x - 2 * lowestRow);
        if (immediate) {
            brick.SetLocalPosition(to);
        } else {
            tween::LocalMove(brick, to, 0.1f).SetEase(Ease::Linear).SetId(fmt::format("move{}", i));
        }
    }
    return area;
}

Vec2 Utils::RandomDirVector2D() {
    return Normalized(Vec3(Random::Game().InsideUnitCircle(), 0));
}

bool Utils::IsCloserThen(Vec3 a, Vec3 b, float distance) {
    return glm::distance(Vec2(a), Vec2(b)) <= distance;
}

bool Utils::IsCloserThen(const Object& a, const Object& b, float distance) {
    return IsCloserThen(a, b.Position(), distance);
}

bool Utils::IsCloserThen(const Object& a, Vec3 b, float distance) {
    return Distance(a.Position(), b) <= distance;
}

// The target's tree sets the walk, so the source needs a child at each of its indices, and a
// RectTransform wherever the target has one. Children are visited even below a target that has
// none.
void Utils::CopyRectTransform(const Object& source, Object& target) {
    if (const Ref<RectTransform> to = target.Get<RectTransform>()) {
        const RectTransform& from = *source.Get<RectTransform>();
        target.SetLocalPosition(source.LocalPosition());
        target.SetLocalRotation(source.LocalRotation());
        target.SetLocalScale(source.LocalScale());
        to->SetAnchors(from.AnchorMin(), from.AnchorMax());
        to->SetAnchoredPosition(from.AnchoredPosition());
        to->SetSizeDelta(from.SizeDelta());
        to->SetPivot(from.Pivot());
    }
    for (int i = 0; i < target.ChildCount(); ++i) CopyRectTransform(source.Child(i), target.Child(i));
}

}  // namespace game
