#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Ease.h"

namespace engine {

/// Moves the `Camera` on its object to the live virtual camera, blending on unscaled time when that changes.
/// During a scene's first steps it cuts instead, while the scene is still choosing its view.
class CameraBrain : public Component {
public:
    struct Blend {
        Ease ease = Ease::InOutSine;
        float seconds = 0.4f;
    };

    Blend defaultBlend;
    Vec3 shakeOffset{0};  ///< Added along the camera's own axes, for effects to tween.

    bool IsBlending() const { return _blendTime < _blend.seconds; }
    /// Takes the live view now, without a blend.
    void Cut();

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float size = 1;
    };

    void OnCreate() override;
    void Start() override { Cut(); }
    void LateUpdate() override;
    void Follow(const VirtualCamera& live);

    Ref<VirtualCamera> _live;
    View _from;
    View _shown;
    Blend _blend{.seconds = 0};
    float _blendTime = 0;
    int _stepsAlive = 0;
};

}  // namespace engine
