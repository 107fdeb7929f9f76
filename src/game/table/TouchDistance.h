#pragma once

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/flow/GameManager.h"

namespace game {

/// The finger has moved too far from where it came down (in screen pixels) for the touch to be a tap.
inline bool HasFingerLeft(Vec2 pressPoint) {
    const Camera& camera = *Camera::Main();
    return Distance(camera.ScreenToWorldPoint(pressPoint), camera.ScreenToWorldPoint(input::PointerPosition())) >=
           GameManager::DistanceOfClick();
}

}  // namespace game
