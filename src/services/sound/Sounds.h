#pragma once

#include <array>
#include <string_view>

namespace services {

// clang-format off
enum class SoundTypes {
    Bg, BlockGrab, BlockMerge, BlockPlace, CannonShoot, CastleGetDMG, Click, Coin, EnemyGetDMG,
    Lose, Win, Bg2, Bg3, Bg4, Rotate, dynamite, spike, portal,
    enemyCannon, BubbleExplode, BoosterClick, BoosterGoDown, Confetti, MortarAttack, MortarExplosion, TeslaHit,
};
// clang-format on

/// The channels, each with a source of its own.
enum class VolumeLevels { Background, Loud, Medium, Silent, WinLose, Ultimate, RandomPitch, Portal };

/// How gameplay code makes a sound.
class Sounds {
public:
    /// Silent in a scene without a `SoundManager`.
    static void Play(SoundTypes soundType, VolumeLevels volume);
};

}  // namespace services
