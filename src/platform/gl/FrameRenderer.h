#pragma once

#include "platform/gl/CanvasPainter.h"
#include "platform/gl/ScenePainter.h"
#include "platform/gl/Stage.h"

namespace platform {

/// Turns draw lists into pictures with OpenGL ES 3.0. It must be made, used and destroyed while one context is current.
class FrameRenderer {
public:
    /// Throws when a shader is missing or does not compile.
    explicit FrameRenderer(Quality quality) : _stage(quality), _scene(quality) {}

    DrawStats Draw(const engine::DrawList& list);
    /// Copies the last frame to the window.
    void Present() const { _stage.Present(); }
    Bitmap ReadPixels() const { return _stage.ReadPixels(); }

private:
    Stage _stage;
    ScenePainter _scene;
    CanvasPainter _canvases;
};

}  // namespace platform
