#pragma once

#include "game/towers/BulletType.h"
#include "services/Prelude.h"

namespace game {
class Bullet;
class MortarBullet;
class TeslaParticle;
}  // namespace game

/// What the towers fire.
namespace content {

Template<Bullet> BulletTemplate(BulletType type);
Template<MortarBullet> ShellTemplate();
Template<TeslaParticle> TeslaBeamTemplate();
Template<TeslaParticle> TeslaFlashTemplate();

}  // namespace content
