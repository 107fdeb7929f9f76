#pragma once

#include <memory>
#include <optional>

#include "platform/gl/DrawStats.h"
#include "platform/gl/Quality.h"
#include "platform/gl/SvgImage.h"

namespace platform {

class FrameRenderer;

/// Draws the current world into memory, with no window or display server.
class OffscreenDisplay {
public:
    /// Without a quality it takes what suits the driver. Throws `std::runtime_error` when there is no OpenGL ES 3.
    explicit OffscreenDisplay(std::optional<Quality> quality = {});
    ~OffscreenDisplay();

    /// Returns when the driver has finished the frame.
    DrawStats Draw();
    /// The last frame.
    Bitmap ReadPixels();

private:
    class Context;

    std::unique_ptr<Context> _context;
    std::unique_ptr<FrameRenderer> _renderer;
};

}  // namespace platform
