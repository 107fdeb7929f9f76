/*
 * Looks for the names of known software rasterisers in the driver's renderer string, which needs a
 * current context; anything else counts as hardware.
 */
#include "platform/gl/Quality.h"

#include <string_view>

#include <GLES3/gl3.h>

namespace platform {

Quality QualityForDriver() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (driver.find(software) != std::string_view::npos) return Quality::Software;
    }
    return Quality::Hardware;
}

}  // namespace platform
