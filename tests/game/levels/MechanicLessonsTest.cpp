#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Poison.h"
#include "game/levels/EnemySpawner.h"
#include "playtest/GameState.h"
#include "playtest/Player.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// Keeps the name of every clip that the game plays.
struct ClipLog : IAudioDevice {
    Voice Play(const std::string& clip, Mix /*mix*/, bool /*loop*/) override {
        clips.insert(clip);
        return ++voices;
    }
    void SetMix(Voice /*voice*/, Mix /*mix*/) override {}
    void Stop(Voice /*voice*/) override {}
    bool IsPlaying(Voice /*voice*/) override { return false; }

    std::set<std::string> clips;
    Voice voices = 0;
};

/// Looks at every step, because some signs of a mechanic last only a moment.
class Witness : public Component {
public:
    std::function<bool()> sign;
    bool seen = false;

private:
    void Update() override { seen = seen || sign(); }
};

bool AnyEnemy(const std::function<bool(const Enemy&)>& holds) {
    return std::ranges::any_of(EnemySpawner::enemies, [&](const Ref<Enemy>& enemy) { return enemy && holds(*enemy); });
}

bool IsBurning(const Enemy& enemy) {
    return enemy.GetObject().Find("Burning") != nullptr;
}

bool IsSlowed(const Enemy& enemy) {
    return !enemy._skinnedMeshRenderer.empty() && enemy._skinnedMeshRenderer[0]->material == enemy._slowZoneMaterial;
}

/// Only a poisoned enemy leaves one.
bool PuddleLies() {
    const std::vector<Ref<Object>> roots = Object::Roots();
    return std::ranges::any_of(roots, [](const Ref<Object>& root) { return root->Get<Poison>() != nullptr; });
}

/// The real application, with an ear on its sounds. The ear is a base so that it outlives the session.
class MechanicLessons : protected ClipLog, public testing_support::GameTest {
protected:
    MechanicLessons() : GameTest({.audio = this}) {}

    std::function<bool()> Heard(const std::string& clip) const {
        return [this, clip] { return clips.contains("sounds/" + clip); };
    }

    /// Plays the level's first wave as a good player does, following the lesson, and tells whether the sign showed.
    bool SeenInFirstWave(int level, std::function<bool()> sign) {
        if (session.IsRunning()) session.Quit();
        clips.clear();
        StartLevel(level);
        Witness& witness = Object::Create("Witness").Add<Witness>();
        witness.sign = std::move(sign);
        const Ref<Witness> watching(&witness);
        playtest::Player(session, playtest::PlayerStyle::Good).PlayLevel(1, [&] {
            const std::string phase = playtest::Phase();
            return watching->seen || EnemySpawner::CurrrentWave() > 1 || phase == "won" || phase == "lost";
        });
        return watching && watching->seen;
    }
};

// The lesson's own figure must not win the first wave before the player has seen what the lesson is about.
TEST_F(MechanicLessons, TheFirstWaveShowsTheMechanicAtWork) {
    const struct {
        int level;
        const char* act;
        std::function<bool()> sign;
    } lessons[] = {
        {10, "a mine goes off", Heard("dynamite.wav")},
        {15, "the tower on the fire cell sets an enemy burning", [] { return AnyEnemy(IsBurning); }},
        {20, "the tower on the poison cell poisons an enemy", PuddleLies},
        {30, "the slow cell slows an enemy down", [] { return AnyEnemy(IsSlowed); }},
        {40, "a spike hurts an enemy", Heard("spike.wav")},
        {60, "an enemy goes through the portals", Heard("portal.wav")},
    };
    for (const auto& lesson : lessons) {
        EXPECT_TRUE(SeenInFirstWave(lesson.level, lesson.sign))
            << "On level " << lesson.level << ", " << lesson.act << " in no step of the first wave";
    }
}

}  // namespace
}  // namespace game
