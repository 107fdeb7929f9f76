/*
 * Names the effects that the scene can map to templates; numbering starts at 0, so a warning about
 * effect 5 means FireEffect.
 */
#pragma once

namespace game {

/// The kinds of one-shot effect.
enum class ParticleType {
    EnemyDeath,
    Merge1,
    Merge2,
    CastleGetDamage,
    CastleDestroy,
    FireEffect,
    FreezeEffect,
    PoisonEffect,
    SpecialGridParticle,
    SpecialGridParticleLoop,
    HammerDestroy,
    MineExplosion,
    EnemyDeathOnSpike0,
    EnemyDeathOnSpike1,
    EnemyDeathOnSpike2,
    EnemyDeathOnSpike3,
    EnemyDeathOnSpike4,
    EnemyDeathOnSpike5,
    LavaExplosion,
};

}  // namespace game
