#pragma once

#include <optional>

#include "game/paths/Grid.h"
#include "services/Prelude.h"

namespace game {

/// Prints the path grid's codes and costs over the board and its ring. It belongs on a world canvas.
class PathShower : public Component {
public:
    Template<> hor;   ///< A row.
    Template<> cell;  ///< Its first label shows the value.

private:
    void OnEnable() override;
    void Update() override;
    Routine Build();

    std::optional<Grid<Ref<Object>>> cells;
    int _sizeX = 0;
    int _sizeY = 0;
};

}  // namespace game
