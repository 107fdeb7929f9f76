#pragma once

#include "platform/gl/DrawStats.h"
#include "platform/gl/Gl.h"
#include "platform/gl/Quality.h"
#include "platform/gl/SvgImage.h"

namespace platform {

/// The buffers that a frame is drawn into, and its anti-aliasing. A frame is `BeginScene`, the scene, `BeginOverlay`,
/// whatever smooths its own edges, `End`. The depth and stencil buffers last throughout.
class Stage {
public:
    explicit Stage(Quality quality) : _quality(quality) {}

    void BeginScene(engine::Vec2i size);
    void BeginOverlay(DrawStats& stats);
    void End();

    /// Copies the finished frame to the window.
    void Present() const;
    Bitmap ReadPixels() const;

private:
    void Resize(engine::Vec2i size);
    void CopyFrame(GLuint from, GLuint to) const;

    Quality _quality;
    engine::Vec2i _size{0};
    gl::Program _smooth{"smooth"};
    gl::VertexArray _noVertices;
    gl::Texture _sceneTexture;       ///< The scene's colours on a software driver.
    gl::Renderbuffer _sceneSamples;  ///< The same, multisampled, on hardware.
    gl::Renderbuffer _depthAndStencil;
    gl::Renderbuffer _frameColor;
    gl::Framebuffer _scene;
    gl::Framebuffer _frame;
};

}  // namespace platform
