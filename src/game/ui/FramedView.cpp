#include "game/ui/FramedView.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"
#include "game/table/FiguresSpawner.h"
#include "game/ui/WideColumn.h"

namespace game {
namespace {

/// World units around the cells, for the rim and its doors. Those at the far side stand up into the picture.
constexpr float SideRoom = 2.4f;
/// A door on the left or right rim stands out further than the rim.
constexpr float SideDoorRoom = 4;
constexpr float NearRoom = 2.5f;
constexpr float FarRoom = 4.5f;
constexpr float DistanceToGround = 80;
/// Width over height from which the table stands beside the board.
constexpr float WideAspect = 1.2f;
/// Canvas units: the narrowest column, which holds the row of buttons; the widest table; and the column's padding.
constexpr float MinColumnWidth = 1180;
constexpr float MaxTableWidth = 1500;
constexpr float ColumnPadding = 50;
/// Canvas units kept clear at the left and right edges of a wide window.
constexpr float EdgeMargin = 40;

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

bool FramedView::IsWide() const {
    // The first lessons lead the hand between fixed places of the world, the table's among them.
    const Vec2 pixels = screen::Size();
    return pixels.x >= WideAspect * pixels.y && LevelData::Level() >= FiguresSpawner::FirstDealtLevel;
}

void FramedView::Frame() {
    const bool live = VirtualCamera::Live() == GetObject().Get<VirtualCamera>();
    if (table && IsWide()) return FrameBeside(live);
    if (live) ShowTableBelow();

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
    Aim(0, nearZ + (pixels.y / 2 - nearPixel) / (pixelsPerUnit * foreshortening), pixelsPerUnit);
}

void FramedView::FrameBeside(bool live) {
    const Beside beside = LayOutBeside();
    Aim(beside.centerX, beside.centerZ, beside.pixelsPerUnit);
    if (!live) return;

    WideColumn::shift = beside.columnPixel / Canvas::ScreenScale();
    tableMount->SetLocalScale(beside.mountScale);
    tableMount->SetLocalPosition(beside.mountPlace);

    const float sensorHalfWidth = sideTable->Get<BoxCollider>()->size.x / 2;
    sideTable->SetActive(true);
    sideTable->SetPosition({beside.halfWidth + sensorHalfWidth, sideTable->Position().y, beside.centerZ});
}

FramedView::Beside FramedView::LayOutBeside() const {
    const Vec2 halfBoard = EnemySpawner::GetBorderSize();
    const float halfWidth = std::max(halfBoard.x + _sideRoom, minHalfWidth);
    const float nearZ = -halfBoard.y - NearRoom;
    const float foreshortening = GetObject().UpAxis().z;
    const float height = (halfBoard.y + FarRoom - nearZ) * foreshortening;

    // Pixels, from the left edge of the screen: the board, then the column, the two centred together.
    const Vec2 pixels = screen::Size();
    const float unit = Canvas::ScreenScale();
    const float room = pixels.y - (topMargin + wideBottomMargin) * unit;
    const float width = pixels.x - 2 * EdgeMargin * unit;
    const float pixelsPerUnit = std::min((width - MinColumnWidth * unit) / (2 * halfWidth), room / height);
    const float boardWidth = 2 * halfWidth * pixelsPerUnit;
    const float tableWidth = std::min(width - boardWidth - 2 * ColumnPadding * unit, MaxTableWidth * unit);
    const float columnWidth = tableWidth + 2 * ColumnPadding * unit;
    const float boardLeft = (pixels.x - boardWidth - columnWidth) / 2;
    const float centerX = (pixels.x / 2 - boardLeft - boardWidth / 2) / pixelsPerUnit;
    const float nearPixel = wideBottomMargin * unit + (room - height * pixelsPerUnit) / 2;
    const float centerZ = nearZ + (pixels.y / 2 - nearPixel) / (pixelsPerUnit * foreshortening);
    const float columnPixel = boardLeft + boardWidth + columnWidth / 2 - pixels.x / 2;

    // The table's front edge rests on the controls, as it does under the board.
    // Where the tray and the table's root lie with the mount at rest; the root is the middle of the slots and holder.
    const float homeScale = table->WorldScale().x / tableMount->LocalScale().x;
    const Vec3 trayHome = tableMount->InverseTransformPoint(table->Position());
    const float middleHome = tableMount->Child(0).LocalPosition().x;
    const float scale = tableWidth / (2 * tableHalfWidth * pixelsPerUnit);
    const float mountScale = scale / homeScale;
    const float frontZ = centerZ + (bottomMargin * unit - pixels.y / 2) / (pixelsPerUnit * foreshortening);
    const Vec3 mountPlace{centerX + columnPixel / pixelsPerUnit - middleHome * mountScale, 0,
                          frontZ - tableFrontEdge * scale - trayHome.z * mountScale};
    return {halfWidth, centerX, centerZ, pixelsPerUnit, columnPixel, mountScale, mountPlace};
}

float FramedView::RestingZ(const Object& part) const {
    // The mount neither turns nor has a parent, and at rest it stands at the origin at full size.
    const float onMount = tableMount->InverseTransformPoint(part.Position()).z;
    if (!IsWide()) return onMount;
    const Beside beside = LayOutBeside();
    return beside.mountPlace.z + onMount * beside.mountScale;
}

void FramedView::Aim(float centerX, float centerZ, float pixelsPerUnit) {
    GetObject().SetPosition(Right * centerX + Forward * centerZ - GetObject().ForwardAxis() * DistanceToGround);
    GetObject().Get<VirtualCamera>()->orthoSize = screen::Size().y / (2 * pixelsPerUnit);
}

void FramedView::ShowTableBelow() {
    WideColumn::shift = 0;
    if (tableMount) {
        tableMount->SetLocalPosition(Vec3(0));
        tableMount->SetLocalScale(1);
    }
    if (sideTable) sideTable->SetActive(false);
}

}  // namespace game
