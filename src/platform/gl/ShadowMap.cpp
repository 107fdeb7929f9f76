#include "platform/gl/ShadowMap.h"

namespace platform {
namespace {

using namespace engine;

constexpr int TextureUnit = 1;
/// Shadows fall on whatever lies between these heights.
constexpr std::array ReceiverHeights{-3.0f, 6.0f};
/// How far beyond them, along the sun's rays, something may cast or receive one.
constexpr float DepthMargin = 40;

/// Where the view's edges cross the receivers' heights.
std::vector<Vec3> VisibleCorners(const View& view) {
    std::vector<Vec3> corners;
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 start = view.position + view.right * side.x * view.halfSize.x + view.up * side.y * view.halfSize.y;
        for (const float height : ReceiverHeights) {
            corners.push_back(start + view.forward * (height - start.y) / std::min(view.forward.y, -0.2f));
        }
    }
    return corners;
}

}  // namespace

void ShadowMap::Begin(const DrawList& list) {
    const float longSide = _quality == Quality::Software ? 1024 : 2048;
    const Vec2 shape = Vec2(list.size) / static_cast<float>(std::max(list.size.x, list.size.y));
    Resize(glm::max(shape, 0.6f) * longSide);
    Fit(list.view, Normalized(list.daylight.direction));

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, _size.x, _size.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    _program.Use();
    _program.Set("worldToShadow", _worldToShadow);
}

void ShadowMap::Apply(const gl::Program& program) const {
    _depth.Bind(TextureUnit);
    program.Set("shadowMap", TextureUnit);
    program.Set("worldToShadow", _worldToShadow);
    program.Set("shadowTexel", _texel * (_quality == Quality::Software ? 1.0f : 1.8f));
    program.Set("shadowStep", 1.0f / Vec2(_size));
}

void ShadowMap::Resize(Vec2i size) {
    if (size == _size) return;
    _size = size;
    _depth.Bind(TextureUnit);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

void ShadowMap::Fit(const View& view, Vec3 sunDirection) {
    // The map's top is the ground's far end, which wastes the least of it.
    const Vec3 farEnd = Normalized({view.up.x, 0, view.up.z});
    const glm::mat3 worldToSun = glm::mat3_cast(glm::inverse(LookRotation(sunDirection, farEnd)));
    Vec3 low(INFINITY), high(-INFINITY);
    for (const Vec3& corner : VisibleCorners(view)) {
        low = glm::min(low, worldToSun * corner);
        high = glm::max(high, worldToSun * corner);
    }

    // Growing and moving only in whole steps keeps the shadows' edges still while the camera shakes.
    const Vec3 extent = glm::ceil(high - low + Vec3(1, 1, 2 * DepthMargin));
    const Vec3 texel = extent / Vec3(_size, 1);
    const Vec3 centre = glm::round((low + high) * 0.5f / texel) * texel;
    _worldToShadow = Compose(-centre * 2.0f / extent, NoRotation, 2.0f / extent) * Mat4(worldToSun);
    _texel = std::max(texel.x, texel.y);
}

}  // namespace platform
