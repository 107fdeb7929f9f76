#pragma once

#include "engine/render/DrawList.h"
#include "platform/gl/Gl.h"
#include "platform/gl/Quality.h"

namespace platform {

/// The scene's depth as the sun sees it, fitted each frame to the ground that the camera shows.
class ShadowMap {
public:
    explicit ShadowMap(Quality quality) : _quality(quality) {}

    /// Fits, binds and clears it, ready for the casters.
    void Begin(const engine::DrawList& list);
    /// Gives the program in use what it needs to look shadows up.
    void Apply(const gl::Program& program) const;

private:
    void Resize(engine::Vec2i size);
    void Fit(const engine::View& view, engine::Vec3 sunDirection);

    Quality _quality;
    gl::Program _program{"shadow"};
    gl::Texture _depth;
    gl::Framebuffer _framebuffer;
    engine::Vec2i _size{0};
    engine::Mat4 _worldToShadow{1};
    float _texel = 0;  ///< World units.
};

}  // namespace platform
