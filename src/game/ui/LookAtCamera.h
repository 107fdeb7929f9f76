#pragma once

#include "services/Prelude.h"

namespace game {

/// Keeps a label or a sprite facing the main camera, however its parents turn. It leans only about the x axis.
class LookAtCamera : public Component {
private:
    /// Late, so that the parents have done their turning.
    void LateUpdate() override;
};

}  // namespace game
