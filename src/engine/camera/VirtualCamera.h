#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A view that the `CameraBrain` can take: its object's place and a size. The active one of highest priority is live;
/// among equals, the one activated last.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    int priority = 10;
    float orthoSize = 10;  ///< Half the height that must be in view, in world units.
    /// Half the width that must be in view: a narrow screen zooms out to keep it.
    float minHalfWidth = 0;

    static Ref<VirtualCamera> Live();
    /// The half height at which both demands are met on the present screen.
    float FittedSize() const;
};

}  // namespace engine
