/*
 * Keeps pooled particles under the pool's own object; `Add` reparents before storing, so a flash
 * hung on an enemy does not stay attached to it while idle.
 */
#include "game/towers/TeslaParticlePool.h"

namespace game {

void TeslaParticle::Release() {
    TeslaParticlePool::Instance->Add(this, _index);
}

void TeslaParticlePool::Add(Ref<TeslaParticle> particle, int type) {
    particle->GetObject().SetParent(GetObject());
    ObjectsPool::Add(particle, type);
}

Ref<TeslaParticle> TeslaParticlePool::Create(int type) {
    const Ref<TeslaParticle> particle = ObjectsPool::Create(type);
    particle->GetObject().SetParent(GetObject());
    return particle;
}

}  // namespace game
