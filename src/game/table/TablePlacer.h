#pragma once

#include "services/Prelude.h"

namespace game {

/// Puts the table on its object just below the board, and shrinks it beside a small one, so that the camera can come
/// close. On the screen the table stays about the same size. It must be created before the `CameraManager`.
class TablePlacer : public Component {
public:
    Ref<Object> tableSensor;  ///< Is moved to begin where the board ends.

private:
    void OnCreate() override;
};

}  // namespace game
