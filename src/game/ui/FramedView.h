#pragma once

#include "services/Prelude.h"

namespace game {

/// Aims and zooms the `VirtualCamera` on its object so that the board, and the table if it has one, are as large as
/// the HUD allows, whatever the size of the board and the shape of the screen.
class FramedView : public Component {
public:
    Ref<Object> table;            ///< Empty for a view of the board alone.
    float tableFrontEdge = 0;     ///< Along z from `table`, in its own units.
    float tableHalfWidth = 0;     ///< In its own units.
    float minHalfWidth = 0;       ///< World units.
    float topMargin = 0;          ///< Canvas units that the HUD takes.
    float bottomMargin = 0;       ///< Canvas units that the buttons take.
    float spareRoomBelow = 0.5f;  ///< The share of unused height that goes under the scene.

private:
    void OnEnable() override;
    void Update() override { Frame(); }
    void Frame();

    float _sideRoom = 0;  ///< World units beside the cells.
};

}  // namespace game
