/*
 * Lays a grid of labels over the board once, half a second after the overlay is first shown, and
 * from then on rewrites each label from `MyPath::_path` every frame. `cells` stays empty until the
 * grid is built, which tells `OnEnable` to build and `Update` to wait.
 */
#include "game/qa/PathShower.h"

#include "engine/ui/Label.h"
#include "game/board/Utils.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"

namespace game {

void PathShower::OnEnable() {
    // Not in `Start`: hiding the overlay during its wait ends the routine.
    if (!cells) StartRoutine(Build());
}

Routine PathShower::Build() {
    co_await Seconds(0.5f);
    const Vec2 board = EnemySpawner::GetBorderSize();
    // One cell more on each side for the ring: a board of 8 x 10 gives 10 x 12.
    const Vec2i size = board == Vec2(0) ? Vec2i(12) : Vec2i(board) + 2;
    _sizeX = size.x;
    _sizeY = size.y;
    cells.emplace(size);
    log::Message("{} {}", _sizeX, _sizeY);
    for (int y = 0; y < _sizeY; ++y) {
        const Ref<Object> row = hor.Instantiate({.parent = GetObject()});
        row->SetActive(true);
        for (int x = 0; x < _sizeX; ++x) {
            const Ref<Object> made = cell.Instantiate({.parent = row, .position = Utils::PathToWorldPoint({x, y})});
            made->SetActive(true);
            (*cells)[{x, y}] = made;
        }
    }
}

void PathShower::Update() {
    if (!cells || Time::Now() <= 0.9) return;
    for (int y = 0; y < _sizeY; ++y) {
        for (int x = 0; x < _sizeX; ++x) {
            (*cells)[{x, y}]->GetInChildren<Label>()->text = fmt::format("{:.4g}", MyPath::_path[{x, y}]);
        }
    }
}

}  // namespace game
