#include "game/ui/FramedView.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/levels/EnemySpawner.h"

namespace game {
namespace {

/// World units around the cells, for the rim and its doors. Those at the far side stand up into the picture.
constexpr float SideRoom = 2.4f;
/// A door on the left or right rim stands out further than the rim.
constexpr float SideDoorRoom = 4;
constexpr float NearRoom = 2.5f;
constexpr float FarRoom = 4.5f;
constexpr float DistanceToGround = 80;

bool HasSideDoor() {
    const Vec2 size = EnemySpawner::GetBorderSize();
    for (const std::vector<Vec2i>& wave : EnemySpawner::Instance->GetLevelStartIndexes()) {
        for (const Vec2i& door : wave) {
            if (door.x <= 0 || door.x >= size.x) return true;
        }
    }
    return false;
}

}  // namespace

void FramedView::OnEnable() {
    _sideRoom = HasSideDoor() ? SideDoorRoom : SideRoom;
    Frame();
}

void FramedView::Frame() {
    // A cell is 2 wide, so the number of cells is also the half extent.
    const Vec2 halfBoard = EnemySpawner::GetBorderSize();
    const float tableScale = table ? table->WorldScale().x : 0;
    const float halfWidth = std::max({halfBoard.x + _sideRoom, minHalfWidth, tableHalfWidth * tableScale});
    const float nearZ = table ? table->Position().z + tableFrontEdge * tableScale : -halfBoard.y - NearRoom;
    const float foreshortening = GetObject().UpAxis().z;
    const float height = (halfBoard.y + FarRoom - nearZ) * foreshortening;

    const Vec2 pixels = screen::Size();
    const float room = pixels.y - (topMargin + bottomMargin) * Canvas::ScreenScale();
    const float pixelsPerUnit = std::min(pixels.x / (2 * halfWidth), room / height);
    const float nearPixel = bottomMargin * Canvas::ScreenScale() + (room - height * pixelsPerUnit) * spareRoomBelow;
    const float centerZ = nearZ + (pixels.y / 2 - nearPixel) / (pixelsPerUnit * foreshortening);

    GetObject().SetPosition(Forward * centerZ - GetObject().ForwardAxis() * DistanceToGround);
    GetObject().Get<VirtualCamera>()->orthoSize = pixels.y / (2 * pixelsPerUnit);
}

}  // namespace game
