/*
 * Runs particle systems for a set number of frames and checks how many particles live, where they
 * are drawn and when their object goes away. Some tests put a second system on a child, since
 * clearing and ending reach across both.
 */
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "support/ViewTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing_support::ViewTest {
protected:
    /// The middles of the particles that are drawn, oldest first. All must be in one batch.
    static std::vector<Vec3> Drawn() {
        const DrawList list = CollectDrawList();
        EXPECT_EQ(list.batches.size(), 1u);
        const std::vector<SheetVertex>& corners = list.batches.at(0).triangles;
        std::vector<Vec3> middles;
        // A particle is two triangles, six corners in all. Corners 0 and 2 lie opposite each
        // other, so their mean is the middle.
        for (std::size_t i = 0; i < corners.size(); i += 6) {
            middles.push_back((corners[i].position + corners[i + 2].position) / 2.0f);
        }
        return middles;
    }
};

TEST_F(ParticleSystemTest, AnUndrawnEffectEndsWithItsLastChildAtItsOwnSpeed) {
    const Ref<Object> effect = root.AddChild("effect");
    effect->Add<ParticleSystem>(ParticleStyle{.burst = 5, .whenDone = WhenDone::Destroy, .lifetime = 0.2f});
    effect->AddChild("smoke").Add<ParticleSystem>(ParticleStyle{.rate = 9, .lifetime = 1}).simulationSpeed = 2;
    RunFor(0.9f);
    // The effect's own burst was gone after 0.2 seconds, so it is the smoke that keeps the object.
    EXPECT_TRUE(effect);
    RunFor(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveAndClearDoesNotEatTheNextBurst) {
    ParticleSystem& loop =
        root.Add<ParticleSystem>(ParticleStyle{.rate = 20, .loop = true, .prewarm = true, .lifetime = 1});
    ParticleSystem& burst = root.AddChild("burst").Add<ParticleSystem>(ParticleStyle{.burst = 7, .lifetime = 9});
    EXPECT_NEAR(loop.ParticleCount(), 20, 1);
    RunFor(3);
    loop.Stop(false);
    RunFor(0.5f);
    // What is left was under half a second old at the stop: 20 * 0.5 = 10.
    EXPECT_NEAR(loop.ParticleCount(), 10, 1);

    burst.Play();
    Step();
    EXPECT_EQ(burst.ParticleCount(), 14);
    loop.Clear();
    EXPECT_FALSE(loop.IsAlive());
    burst.Play();
    Step();
    // Clearing the parent took the child's 14 as well, yet the burst played right after it, with
    // no frame between, still came.
    EXPECT_EQ(burst.ParticleCount(), 7);
}

TEST_F(ParticleSystemTest, ParticlesFlyInArcsAndFollowTheirObjectUnlessInWorldSpace) {
    ParticleStyle style{.burst = 1, .emitter = Emitter::Cone, .coneAngle = 0, .lifetime = 2, .speed = 6, .gravity = 8};
    root.Add<ParticleSystem>(style);
    style.worldSpace = true;
    style.shape = ParticleShape::Star;
    style.additive = 1;
    root.Add<ParticleSystem>(style);
    root.SetPosition({1, 0, 0});  // Effects are placed after they are made.
    Step(15);
    root.SetPosition({4, 0, 0});
    Step(15);
    // After 30 frames, 0.5 seconds, the height is 6 * 0.5 - 8 * 0.5 * 0.5 / 2 = 2. This particle
    // follows to x 4, and the one in world space stays at x 1.
    EXPECT_LT(Distance(Drawn().at(0), {4, 2, 0}), 1e-3f);
    EXPECT_LT(Distance(Drawn().at(1), {1, 2, 0}), 1e-3f);
}

TEST_F(ParticleSystemTest, DrawingChangesNothing) {
    root.Add<ParticleSystem>(ParticleStyle{.burst = 30, .speed = {1, 5}});
    Step(10);
    Random game = Random::Game(), cosmetic = Random::Cosmetic();
    EXPECT_EQ(Drawn(), Drawn());
    // The copies were taken before drawing, so equal next values mean that drawing used up no
    // random numbers.
    EXPECT_EQ(Random::Game().Value(), game.Value());
    EXPECT_EQ(Random::Cosmetic().Value(), cosmetic.Value());
}

}  // namespace
}  // namespace engine
