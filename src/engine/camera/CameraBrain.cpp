/*
 * Each late update finds the live virtual camera, starts a blend if it changed, and writes the
 * resulting view to the object and its Camera.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"

namespace engine {
namespace {

constexpr int SettlingSteps = 3;

}  // namespace

void CameraBrain::OnCreate() {
    Cut();
}

void CameraBrain::Cut() {
    _live = VirtualCamera::Live();
    // A blend time equal to its length means no blend is running, so Follow takes the live view
    // whole.
    _blendTime = _blend.seconds;
    if (_live) Follow(*_live);
}

void CameraBrain::LateUpdate() {
    if (_stepsAlive < SettlingSteps) {
        ++_stepsAlive;
        return Cut();
    }
    const Ref<VirtualCamera> live = VirtualCamera::Live();
    if (!live) return;
    if (live != _live) {
        // Starting from the view last shown keeps a change during a blend from jumping.
        _from = _shown;
        _blend = defaultBlend;
        // If the former live camera is gone, this cuts.
        _blendTime = _live ? 0 : _blend.seconds;
        _live = live;
    }
    if (IsBlending()) _blendTime += Time::UnscaledDelta();
    Follow(*live);
}

void CameraBrain::Follow(const VirtualCamera& live) {
    const float t = IsBlending() ? Evaluate(_blend.ease, _blendTime / _blend.seconds) : 1;
    _shown = {Lerp(_from.position, live.GetObject().Position(), t),
              Lerp(_from.rotation, live.GetObject().Rotation(), t), Lerp(_from.size, live.FittedSize(), t)};
    // Shake stays out of _shown, so it never leaks into a later blend.
    GetObject().SetPosition(_shown.position + _shown.rotation * shakeOffset);
    GetObject().SetRotation(_shown.rotation);
    GetObject().Get<Camera>()->orthoSize = _shown.size;
}

}  // namespace engine
