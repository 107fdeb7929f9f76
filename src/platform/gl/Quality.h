#pragma once

namespace platform {

/// How much work a frame may take.
enum class Quality {
    Software,  ///< For a driver that draws with the processor: edges smoothed afterwards, coarser shadows.
    Hardware,  ///< Multisampled, with fine shadows.
};

/// What suits the current context.
Quality QualityForDriver();

}  // namespace platform
