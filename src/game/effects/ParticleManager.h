#pragma once

#include <vector>

#include "game/effects/ParticleType.h"
#include "services/Prelude.h"

namespace game {

struct Metal;

/// Plays the scene's effects. Each call makes a new object, which removes itself unless its effect is endless
/// (`FireEffect`, `FreezeEffect`, `PoisonEffect`, `SpecialGridParticleLoop`). An effect that the scene lacks is
/// reported once and skipped, and the result is then empty.
class ParticleManager {
public:
    static void Play(ParticleType type, Vec3 position);
    static void PlayCannonMerge(ParticleType type, Vec3 position, Ref<Object> parent);
    static Ref<Object> PlayGridEffects(ParticleType type, Vec3 position, Ref<Object> parent, Vec3 scale);
    static void PlayMerge(ParticleType type, Vec3 position, Color color);
    static void PlayMerge(Vec3 position, int mergeNumber, Ref<Object> parent);
    /// The effect stays a root object, whatever the parent.
    static Ref<Object> SpecialGridParticle(ParticleType type, Vec3 position, Ref<Object> parent);
    static void DestroyParticle(Ref<Object> particle);
    static std::vector<Metal>& Particles3x3();
};

}  // namespace game
