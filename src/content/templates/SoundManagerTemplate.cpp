/*
 * Builds the object that plays the game's sounds. AddSoundManager creates a root named
 * "SoundManager", gives its manager the table that pairs each SoundTypes value with a wav path,
 * then adds one child with an AudioSource for each row of Channels. The manager receives every
 * source together with its VolumeLevels value, so a level is tied to its source by that pair and
 * not by position.
 */
#include "content/templates/ServiceTemplates.h"
#include "engine/audio/AudioSource.h"
#include "services/sound/SoundManager.h"

namespace content {
namespace {

// The name only labels the child object, while level is what the manager is given to tell sources
// apart.
struct Channel {
    const char* name;
    VolumeLevels level;
    float volume;
};

// A level without a row here gets no AudioSource from AddSoundManager.
constexpr Channel Channels[] = {
    {"Background", VolumeLevels::Background, 1},      {"Loud", VolumeLevels::Loud, 1},
    {"Medium", VolumeLevels::Medium, 0.85f},          {"Silent", VolumeLevels::Silent, 0.7f},
    {"WinLose", VolumeLevels::WinLose, 0.8f},         {"Ultimate", VolumeLevels::Ultimate, 1},
    {"RandomPitch", VolumeLevels::RandomPitch, 0.8f}, {"Portal", VolumeLevels::Portal, 0.5f},
};

std::vector<SoundUnit> SoundUnits() {
    using enum SoundTypes;
    return {
        {Bg, "sounds/bg.wav"},
        {Bg2, "sounds/bg2.wav"},
        {Bg3, "sounds/bg3.wav"},
        {Bg4, "sounds/bg4.wav"},
        {BlockGrab, "sounds/block_grab.wav"},
        {BlockMerge, "sounds/block_merge.wav"},
        {BlockPlace, "sounds/block_place.wav"},
        {CannonShoot, "sounds/cannon_shoot.wav"},
        {CastleGetDMG, "sounds/castle_get_dmg.wav"},
        {Click, "sounds/click.wav"},
        {Coin, "sounds/coin.wav"},
        {EnemyGetDMG, "sounds/enemy_get_dmg.wav"},
        {Lose, "sounds/lose.wav"},
        {Win, "sounds/win.wav"},
        {Rotate, "sounds/rotate.wav"},
        {dynamite, "sounds/dynamite.wav"},
        {spike, "sounds/spike.wav"},
        {portal, "sounds/portal.wav"},
        {enemyCannon, "sounds/enemy_cannon.wav"},
        {BubbleExplode, "sounds/bubble_explode.wav"},
        {BoosterClick, "sounds/booster_click.wav"},
        {BoosterGoDown, "sounds/booster_go_down.wav"},
        {Confetti, "sounds/confetti.wav"},
        {MortarAttack, "sounds/mortar_attack.wav"},
        {MortarExplosion, "sounds/mortar_explosion.wav"},
        {TeslaHit, "sounds/tesla_hit.wav"},
    };
}

}  // namespace

void AddSoundManager() {
    Object& root = Object::Create("SoundManager");
    auto& manager = root.Add<SoundManager>();
    manager.units = SoundUnits();
    for (const Channel& channel : Channels) {
        auto& source = root.AddChild(channel.name).Add<AudioSource>();
        source.volume = channel.volume;
        // Only the Background source repeats. Sources on the other levels play a clip through
        // once.
        source.loop = channel.level == VolumeLevels::Background;
        manager.sources.push_back({channel.level, source});
    }
}

}  // namespace content
