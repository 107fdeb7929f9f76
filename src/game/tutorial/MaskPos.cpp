/*
 * Projects a world object onto the screen to place this object, and copies one rectangle's
 * position onto another, skipping a target that is not set.
 */
#include "game/tutorial/MaskPos.h"

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

void MaskPos::Position() {
    if (aimPoint) GetObject().SetPosition(Camera::Main()->WorldToScreenPoint(aimPoint->Position()));
    if (_aimRect) self->GetObject().SetPosition(_aimRect->GetObject().Position());
}

void MaskPos::Start() {
    if (AutoPositionWithDelay) StartRoutine(PositionInNextStep());
}

Routine MaskPos::PositionInNextStep() {
    co_await NextStep();
    Position();
}

}  // namespace game
