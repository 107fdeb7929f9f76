/*
 * Proves that a level's first wave shows its mechanic by playing it. PlayFirstWave looks up the
 * sign of the mechanic, starts a session and adds a Witness that tests the sign at each update.
 * Some signs are sounds, gathered by ClipLog in place of an audio device; others are read from the
 * enemies or the objects in the scene. Play stops when the sign shows or the first wave is over,
 * and without a sign an AssetError is thrown.
 */
#include "playtest/LessonPlay.h"

#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Poison.h"
#include "game/levels/EnemySpawner.h"
#include "game/levels/LevelFiles.h"
#include "playtest/GameState.h"
#include "playtest/Player.h"

namespace playtest {
namespace {

using namespace game;

/// Keeps the name of every clip that the game plays.
struct ClipLog : IAudioDevice {
    Voice Play(const std::string& clip, Mix /*mix*/, bool /*loop*/) override {
        clips.insert(clip);
        // Each call gets a new number, starting at 1, though nothing is really played.
        return ++voices;
    }
    void SetMix(Voice /*voice*/, Mix /*mix*/) override {}
    void Stop(Voice /*voice*/) override {}
    bool IsPlaying(Voice /*voice*/) override { return false; }

    std::set<std::string> clips;
    Voice voices = 0;
};

using Sign = std::function<bool(const ClipLog&)>;

/// Looks at every step, because some signs of a mechanic last only a moment.
class Witness : public Component {
public:
    Sign sign;
    const ClipLog* ear = nullptr;
    bool seen = false;

private:
    // Once true, it stays true and the sign is not asked again, so a sign that lasts a single
    // update still counts.
    void Update() override { seen = seen || sign(*ear); }
};

Sign Heard(const std::string& clip) {
    // Clips are logged with their folder: "spike.wav" is looked up as "sounds/spike.wav". The log
    // is never emptied, so one play is enough.
    return [clip](const ClipLog& ear) { return ear.clips.contains("sounds/" + clip); };
}

Sign AnyEnemy(bool (*holds)(const Enemy&)) {
    return [holds](const ClipLog& /*ear*/) {
        // Empty references in the list are skipped before the test reads the enemy.
        return std::ranges::any_of(EnemySpawner::enemies,
                                   [&](const Ref<Enemy>& enemy) { return enemy && holds(*enemy); });
    };
}

bool IsBurning(const Enemy& enemy) {
    return enemy.GetObject().Find("Burning") != nullptr;
}

bool IsSlowed(const Enemy& enemy) {
    // A slowed enemy is known by its first renderer wearing the slow zone material, so an enemy
    // without renderers counts as not slowed.
    return !enemy._skinnedMeshRenderer.empty() && enemy._skinnedMeshRenderer[0]->material == enemy._slowZoneMaterial;
}

/// Only a poisoned enemy leaves one.
bool PuddleLies(const ClipLog& /*ear*/) {
    const std::vector<Ref<Object>> roots = Object::Roots();
    return std::ranges::any_of(roots, [](const Ref<Object>& root) { return root->Get<Poison>() != nullptr; });
}

struct AtWork {
    const char* mechanic;
    const char* missing;  ///< When the sign never shows.
    Sign sign;
};

// A mechanic can be checked only if it has an entry here. The texts are parts of the error
// message, as in "the first wave must show the mine at work: no mine goes off".
const std::map<CellType, AtWork> Signs{
    {CellType::Mine, {"the mine", "no mine goes off", Heard("dynamite.wav")}},
    {CellType::Fire, {"the fire cell", "the tower on it sets no enemy burning", AnyEnemy(IsBurning)}},
    {CellType::Poison, {"the poison cell", "the tower on it poisons no enemy", PuddleLies}},
    {CellType::SlowDown, {"the slow cell", "no enemy is slowed down", AnyEnemy(IsSlowed)}},
    {CellType::Spike, {"the spikes", "no spike hurts an enemy", Heard("spike.wav")}},
    {CellType::Portal, {"the portals", "no enemy goes through them", Heard("portal.wav")}},
};

bool IsFirstWaveOver() {
    const std::string phase = Phase();
    // The phase is needed as well as the number, because a level may be won or lost while the
    // first wave is still the current one.
    return EnemySpawner::CurrrentWave() > 1 || phase == "won" || phase == "lost";
}

}  // namespace

void PlayFirstWave(int level, CellType mechanic) {
    // Looked up before the session is made, so a mechanic without a sign throws before a game
    // starts.
    const AtWork& atWork = Signs.at(mechanic);
    ClipLog ear;  // Outlives the game that plays into it.
    Session session({.assetsFolder = assets::Folder(), .audio = &ear});
    session.Set("Level", level);
    session.Start();
    if (!session.Until(IsInLevel)) throw std::runtime_error(fmt::format("Level {} does not load", level));
    Witness& witness = Object::Create("Witness").Add<Witness>();
    witness.sign = atWork.sign;
    witness.ear = &ear;
    const Ref<Witness> watching(&witness);
    // The reference is tested before it is read, so a witness that is no longer there counts as
    // not having seen the sign.
    const auto seen = [&] { return watching && watching->seen; };
    Player(session, PlayerStyle::Good).PlayLevel(1, [&] { return seen() || IsFirstWaveOver(); });
    // PlayLevel may have stopped for either reason, so the sign is asked for once more.
    if (seen()) return;
    throw AssetError(LevelFiles::NameOf(level), "WaveInfos[0]",
                     fmt::format("the first wave must show {} at work: {}", atWork.mechanic, atWork.missing));
}

}  // namespace playtest
