#pragma once

namespace platform {

/// What one frame asked of the graphics driver, the shadow pass included.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    void Count(int drawnTriangles) {
        ++drawCalls;
        triangles += drawnTriangles;
    }
};

}  // namespace platform
