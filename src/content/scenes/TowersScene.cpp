/*
 * Creates the pools for bullets and for Tesla effects and gives each its prefabs.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/templates/ShotTemplates.h"
#include "game/towers/BulletPool.h"
#include "game/towers/TeslaParticlePool.h"

namespace content {

void BuildTowers(GameSceneParts& /*parts*/) {
    auto& bullets = Object::Create("BulletPool").Add<BulletPool>();
    for (const BulletType type : {BulletType::usual, BulletType::fire, BulletType::freeze, BulletType::poison}) {
        bullets.Prefabs.push_back(BulletTemplate(type));
    }
    // Matched by position to the prefabs above: 48 usual bullets, then 8 each of fire, freeze and
    // poison.
    bullets.ToSpawn = {48, 8, 8, 8};

    Object::Create("TeslaParticlePool").Add<TeslaParticlePool>().Prefabs = {TeslaBeamTemplate(), TeslaFlashTemplate()};
}

}  // namespace content
