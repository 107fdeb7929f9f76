#pragma once

#include "services/Prelude.h"

namespace game {

/// Aims and zooms the `VirtualCamera` on its object so that the board, and the table if it has one, are as large as
/// the HUD allows, whatever the size of the board and the shape of the screen. A wide window has the table in a
/// column right of the board, with its controls under it; the live view puts it there, or back under the board.
class FramedView : public Component {
public:
    Ref<Object> table;         ///< Empty for a view of the board alone.
    Ref<Object> tableMount;    ///< The table's parent, which is moved and scaled to bring the table beside the board.
    Ref<Object> sideTable;     ///< Takes figures back onto the table right of the board, in a wide window.
    float tableFrontEdge = 0;  ///< Along z from `table`, in its own units.
    float tableHalfWidth = 0;  ///< In its own units.
    float minHalfWidth = 0;    ///< World units.
    float topMargin = 0;       ///< Canvas units that the HUD takes.
    float bottomMargin = 0;    ///< Canvas units that the buttons take.
    float spareRoomBelow = 0.5f;  ///< The share of unused height that goes under the scene.
    float wideBottomMargin = 0;   ///< Canvas units under the board when the table stands beside it.

    /// How far forward `part` of the table stands, in world units, when this view is live at the window's present
    /// shape: beside the board or under it. A battle's view, which slides the table aside and brings it under the
    /// board, does not change it. Only for a view with a table.
    float RestingZ(const Object& part) const;

private:
    /// The camera's aim and the table's column in a wide window.
    struct Beside {
        float halfWidth;         ///< Of the board and its rim, in world units.
        float centerX, centerZ;  ///< World units.
        float pixelsPerUnit;
        float columnPixel;  ///< The column's middle, from the middle of the screen.
        float mountScale;
        Vec3 mountPlace;
    };

    void OnEnable() override;
    void Update() override { Frame(); }
    void Frame();
    void FrameBeside(bool live);
    Beside LayOutBeside() const;
    void Aim(float centerX, float centerZ, float pixelsPerUnit);
    void ShowTableBelow();
    bool IsWide() const;

    float _sideRoom = 0;  ///< World units beside the cells.
};

}  // namespace game
