/*
 * Writes the cell once at start, so moving the object later leaves the text unchanged.
 */
#include "game/qa/GridLocationDisplayer.h"

#include "engine/ui/Label.h"
#include "game/board/Utils.h"

namespace game {

void GridLocationDisplayer::Start() {
    const Vec2i cell = Utils::ToIndex(GetObject().Position());
    Text->text = fmt::format("{0}x{1}", cell.x, cell.y);
}

}  // namespace game
