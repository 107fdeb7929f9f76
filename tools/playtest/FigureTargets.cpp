#include "playtest/FigureTargets.h"

#include "engine/camera/Camera.h"
#include "game/board/Utils.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/figures/InputManager.h"
#include "game/table/TableSensor.h"
#include "playtest/Session.h"

namespace playtest {

using namespace game;

Vec2 GrabPoint(const Figure& figure) {
    if (figure.IsOnTable) return Camera::Main()->WorldToScreenPoint(figure.Sensor()->FigurePoint->Position());

    // The far half of a brick's top, which no tower of the row in front can hide.
    const Vec3 onTop{0, 2, 0.4f};
    return Camera::Main()->WorldToScreenPoint(figure.GetBrick(0)->GetObject().TransformPoint(onTop));
}

Vec2 DropPoint(const Figure& figure, Vec2i startCell) {
    const Vec3 middle = Utils::PathToWorldPoint(startCell) + Utils::AreaOffset(figure.GetArea());
    return Camera::Main()->WorldToScreenPoint(middle - InputManager::Instance->_offset);
}

void HoldOver(Session& session, const Figure& figure, Vec2i startCell) {
    const Vec2 grab = GrabPoint(figure);
    const Vec2 drop = DropPoint(figure, startCell);
    session.Press(grab);
    // Without a detour, a drop close to the grab would count as a tap.
    session.Move(Camera::Main()->WorldToScreenPoint(Camera::Main()->ScreenToWorldPoint(grab) + Right), 3);
    session.Move(drop);
}

void DropOn(Session& session, const Figure& figure, Vec2i startCell) {
    HoldOver(session, figure, startCell);
    session.Release();
}

}  // namespace playtest
