/*
 * Chooses the live view and fits its size to the screen.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/input/Input.h"

namespace engine {

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    All().ForEach([&](VirtualCamera& camera) {
        // The >= lets the later of two equals win.
        if (!live || camera.priority >= live->priority) live = &camera;
    });
    return live;
}

float VirtualCamera::FittedSize() const {
    // On a 1080 by 1920 screen, a minHalfWidth of 9 needs a half height of 16.
    return std::max(orthoSize, minHalfWidth * screen::Size().y / screen::Size().x);
}

}  // namespace engine
