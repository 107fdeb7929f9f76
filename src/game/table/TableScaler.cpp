/*
 * Applies the fixed scale once, on boards above 10 by 12 in either direction.
 */
#include "game/table/TableScaler.h"

#include "game/levels/EnemySpawner.h"

namespace game {

void TableScaler::Start() {
    const Vec2 size = EnemySpawner::GetBorderSize();
    if (size.x > 10 || size.y > 12) GetObject().SetLocalScale(_12x15Scale);
}

}  // namespace game
