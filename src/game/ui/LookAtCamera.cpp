#include "game/ui/LookAtCamera.h"

#include "engine/camera/Camera.h"

namespace game {

void LookAtCamera::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 away = GetObject().Position() - camera->GetObject().Position();
    GetObject().SetForward({0, away.y, away.z}, Forward);
}

}  // namespace game
