/*
 * Holds the framebuffers that a frame passes through: the scene is drawn into one, and the
 * finished picture ends up in another, which Present and ReadPixels read. Hardware quality draws
 * scene and canvases with multisampling and resolves them in End. Software quality smooths the
 * scene into the final framebuffer in BeginOverlay, so the canvases land on it unsmoothed. The
 * calls must come in the order BeginScene, BeginOverlay, End.
 */
#include "platform/gl/Stage.h"

#include <fmt/format.h>

namespace platform {
namespace {

/// Every OpenGL ES 3 driver has this many.
constexpr int Samples = 4;

void Allocate(const gl::Renderbuffer& buffer, GLenum format, engine::Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
}

void Attach(GLenum attachment, const gl::Renderbuffer& buffer) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

// Checks whichever framebuffer is bound, so it follows the attaching.
void RequireComplete(engine::Vec2i size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw std::runtime_error(fmt::format("The graphics driver cannot draw {} x {} pixels", size.x, size.y));
}

}  // namespace

void Stage::Resize(engine::Vec2i size) {
    const bool multisampled = _quality == Quality::Hardware;
    Allocate(_depthAndStencil, GL_DEPTH24_STENCIL8, size, multisampled ? Samples : 0);
    Allocate(_frameColor, GL_RGBA8, size, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Id());
    Attach(GL_COLOR_ATTACHMENT0, _frameColor);
    // Without multisampling both framebuffers share the depth, so canvases drawn into the final
    // one can still be hidden by the scene. Multisampled depth cannot join a colour buffer with
    // single samples.
    if (!multisampled) Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depthAndStencil);
    RequireComplete(size);

    glBindFramebuffer(GL_FRAMEBUFFER, _scene.Id());
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depthAndStencil);
    if (multisampled) {
        Allocate(_sceneSamples, GL_RGBA8, size, Samples);
        Attach(GL_COLOR_ATTACHMENT0, _sceneSamples);
    } else {
        // A texture rather than a renderbuffer, because the smoothing pass samples it.
        _sceneTexture.Upload(size, nullptr, {});
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _sceneTexture.Id(), 0);
    }
    RequireComplete(size);
    // Stored last, so a size that failed is tried again at the next frame.
    _size = size;
}

void Stage::BeginScene(engine::Vec2i size) {
    if (size != _size) Resize(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _scene.Id());
    glViewport(0, 0, size.x, size.y);
}

void Stage::BeginOverlay(DrawStats& stats) {
    // With the depth test off nothing writes depth either, so the smoothing triangle leaves the
    // scene's depth intact for the canvases.
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
    if (_quality == Quality::Hardware) return;

    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Id());
    _smooth.Use();
    _smooth.Set("texel", 1.0f / engine::Vec2(_size));
    _sceneTexture.Bind();
    _noVertices.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.Count(1);
}

void Stage::End() {
    // Copying from a multisampled framebuffer to a plain one averages the samples.
    if (_quality == Quality::Hardware) CopyFrame(_scene.Id(), _frame.Id());
}

void Stage::Present() const {
    // Framebuffer 0 is the window's own.
    CopyFrame(_frame.Id(), 0);
}

void Stage::CopyFrame(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Stage::ReadPixels() const {
    // Four bytes a pixel keep rows a multiple of 4 long, so GL's default packing adds no padding.
    const std::ptrdiff_t row = _size.x * 4;
    Bitmap bitmap{_size, std::vector<std::uint8_t>(row * _size.y)};
    std::uint8_t* const pixels = bitmap.rgba.data();
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Id());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);

    // GL returns the bottom row first, so rows are swapped end for end. With 5 rows, 0 trades with
    // 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < _size.y / 2; ++y) {
        std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (_size.y - 1 - y) * row);
    }
    // Blending leaves varying alpha in the frame, so the picture is made opaque.
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) pixels[alpha] = 255;
    return bitmap;
}

}  // namespace platform
