/*
 * Forwards static calls to the current ParticleInstances, so callers need no reference to the
 * scene's component. It keeps no state of its own, and each call needs that component's OnCreate
 * to have run first.
 */
#include "game/effects/ParticleManager.h"

#include "game/effects/ParticleInstances.h"

namespace game {

void ParticleManager::Play(ParticleType type, Vec3 position) {
    ParticleInstances::Instance->Play(type, position);
}

void ParticleManager::PlayCannonMerge(ParticleType type, Vec3 position, Ref<Object> parent) {
    ParticleInstances::Instance->PlayCannonMerge(type, position, parent);
}

Ref<Object> ParticleManager::PlayGridEffects(ParticleType type, Vec3 position, Ref<Object> parent, Vec3 scale) {
    return ParticleInstances::Instance->PlayGridEffects(type, position, parent, scale);
}

// This overload picks its template by type and tints it, whereas the one below picks from
// mergeParticles by number and leaves the colours alone.
void ParticleManager::PlayMerge(ParticleType type, Vec3 position, Color color) {
    ParticleInstances::Instance->Play(type, position, color);
}

void ParticleManager::PlayMerge(Vec3 position, int mergeNumber, Ref<Object> parent) {
    ParticleInstances::Instance->PlayMerge(position, mergeNumber, parent);
}

Ref<Object> ParticleManager::SpecialGridParticle(ParticleType type, Vec3 position, Ref<Object> parent) {
    return ParticleInstances::Instance->SpecialGridPArticle(type, position, parent);
}

void ParticleManager::DestroyParticle(Ref<Object> particle) {
    ParticleInstances::Instance->DestroyParticle(particle);
}

std::vector<Metal>& ParticleManager::Particles3x3() {
    return ParticleInstances::Instance->Initialize3x3Particles();
}

}  // namespace game
