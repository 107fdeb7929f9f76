#pragma once

#include "services/Prelude.h"

namespace game {

/// Moves a control of the table's, such as a reroll or the battle button, sideways with the table: a wide window shows
/// the table in a column beside the board instead of under it. Only x changes, so the control can still slide up.
class WideColumn : public Component {
public:
    /// Canvas units from the middle of the screen to the middle of the column; 0 while the table lies under the board.
    static inline float shift = 0;

private:
    void OnCreate() override;
    void LateUpdate() override;

    float _homeX = 0;
};

}  // namespace game
