#include "game/ui/UITargetPositioner.h"

#include "engine/camera/Camera.h"

namespace game {

// The camera is orthographic, so a point behind it needs no moving to project to a finite place.
Vec2 UITargetPositioner::GetTargetPosition(Ref<Object> target, Vec3 offset) {
    if (!_camera) _camera = Camera::Main();
    return _camera->WorldToScreenPoint(target->Position() + offset);
}

}  // namespace game
