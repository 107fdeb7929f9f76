/*
 * Asks the registered cannons one by one until one reaches the cell; with none, the answer is
 * false.
 */
#include "game/enemies/EnemyCanonInfoHolder.h"

#include "game/enemies/EnemyCannon.h"

namespace game {

bool EnemyCanonInfoHolder::CanShoot(Vec2i cell) const {
    return std::ranges::any_of(_canons, [cell](const Ref<EnemyCannon>& canon) { return canon->CanShoot(cell); });
}

}  // namespace game
