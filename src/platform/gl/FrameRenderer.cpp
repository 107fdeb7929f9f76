/*
 * Runs a frame's passes in a fixed order: shadows first, since they bind another framebuffer, then
 * the scene, then canvases over it.
 */
#include "platform/gl/FrameRenderer.h"

namespace platform {

DrawStats FrameRenderer::Draw(const engine::DrawList& list) {
    DrawStats stats;
    _scene.PaintShadows(list, stats);
    _stage.BeginScene(list.size);
    _scene.Paint(list, stats);
    _stage.BeginOverlay(stats);
    _canvases.Paint(list.canvases.world, stats);
    _canvases.Paint(list.canvases.screen, stats);
    _stage.End();
    return stats;
}

}  // namespace platform
