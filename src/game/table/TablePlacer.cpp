#include "game/table/TablePlacer.h"

#include "engine/physics/Collider.h"
#include "game/levels/EnemySpawner.h"

namespace game {
namespace {

constexpr float SmallestScale = 0.7f;
/// From the tray's middle to the board's doors, with room for the reward slots, at full size.
constexpr float Clearance = 7.4f;
constexpr float DoorDepth = 1.5f;
/// The camera manager moves the table back from a large board, by more than this.
constexpr float LargeBoardAllowance = 2.2f;

/// The scale at which the table is as wide as an upright phone's view of a board of this size.
float ScaleFor(Vec2 cells) {
    return std::clamp(std::max((cells.x + 2.6f) / 15, (cells.y + 3.2f) / 15.2f), SmallestScale, 1.0f);
}

}  // namespace

void TablePlacer::OnCreate() {
    // A cell is 2 wide, so the number of cells is also the half extent.
    const Vec2 cells = EnemySpawner::GetBorderSize();
    const bool isLarge = cells.x > 10 || cells.y > 12;
    const float scale = isLarge ? 1 : ScaleFor(cells);
    const float edge = -cells.y - DoorDepth;
    GetObject().SetLocalScale(scale);
    GetObject().SetPosition(Forward * (edge - Clearance * scale + (isLarge ? LargeBoardAllowance : 0)));

    const float sensorDepth = tableSensor->Get<BoxCollider>()->size.z;
    tableSensor->SetPosition({0, tableSensor->Position().y, edge - sensorDepth / 2});
}

}  // namespace game
