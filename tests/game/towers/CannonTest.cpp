/*
 * Stands cannons on the board, puts targets around them and reads the hits that each target
 * records. The tests cover the rate of fire, the choice of enemy, the pooling of bullets, the kind
 * taken from the cell, and the range ring and hint. The fixture keeps the figure last stood in
 * figure, and the ring tests drag that one. Waiting goes on while the game clock is paused or sped
 * up, which lets a test measure what follows that clock.
 */
#include "engine/render/MeshRenderer.h"
#include "game/boosters/BoostersManager.h"
#include "game/figures/BrickFigure.h"
#include "game/levels/EnemySpawner.h"
#include "game/table/TableController.h"
#include "game/towers/BulletPool.h"
#include "game/towers/Cannon.h"
#include "game/towers/CannonRangeParticle.h"
#include "game/towers/RangeFade.h"
#include "playtest/FigureTargets.h"
#include "services/time/TimeManager.h"
#include "support/TowerTest.h"

namespace game {
namespace {

using CannonTest = testing_support::TowerTest;

TEST_F(CannonTest, FiresABulletPerLevelAtItsRateWhichFollowsTheClockAndTheBoost) {
    Cannon& cannon = Stand<Cannon>({5, 5}, 3);
    const auto target = AddTarget(3);
    // Hits per second of waiting and per bullet: a level 3 cannon fires three at a time. The first
    // second lets a change of speed settle and bullets already in flight land before counting
    // starts.
    const auto shotsASecond = [&] {
        session.Wait(1);
        target->hits.clear();
        session.Wait(10);
        return static_cast<float>(target->hits.size()) / 3 / 10;
    };
    const float rate = cannon.GetAttackRate();

    // One volley more or less in ten seconds shifts the result by 0.1, which the tolerance just
    // admits.
    EXPECT_NEAR(shotsASecond(), rate, 0.11f);
    EXPECT_EQ(target->hits.back().damage, cannon.GetCurrentDamage());
    EXPECT_NEAR(cannon.GetObject().ForwardAxis().x, 1, 0.01f);
    TimeManager::SpeedUp();
    EventsManager::FireOnCannonBoost();
    // The doubled clock and a boost of four times multiply to 8. Each boosted bullet does half the
    // damage, so the boost doubles the damage dealt.
    EXPECT_NEAR(shotsASecond(), rate * 8, 0.11f);
    EXPECT_EQ(target->hits.back().damage, cannon.GetCurrentDamage() / 2);
    EventsManager::FireOnStopCannonBoost();
    EXPECT_NEAR(shotsASecond(), rate * 2, 0.11f);
    TimeManager::Pause();
    EXPECT_EQ(shotsASecond(), 0);
}

TEST_F(CannonTest, HoldsItsAimUntilThatEnemyLeavesOrDies) {
    Stand<Cannon>({5, 5}, 1);
    const auto first = AddTarget(4);
    // Lets the cannon take aim at the first target before a nearer one exists; otherwise it could
    // choose between both.
    session.Step();
    const auto nearer = AddTarget(-2);
    session.Wait(2);
    EXPECT_FALSE(first->hits.empty());
    EXPECT_TRUE(nearer->hits.empty());

    // Out of range but alive, so the cannon has to let go and turn to the nearer one.
    first->GetObject().SetPosition(first->Position() + Right * 10.0f);
    session.Wait(2);
    EXPECT_FALSE(nearer->hits.empty());

    // The death of an enemy that it has let go of must not turn it away.
    const auto nearest = AddTarget(0, 1);
    first->DestroyMe(true);
    session.Wait(2);
    EXPECT_TRUE(nearest->hits.empty());
    nearer->DestroyMe(true);
    session.Wait(1);
    EXPECT_FALSE(nearest->hits.empty());
}

TEST_F(CannonTest, BulletsGoBackToThePoolWhenTheirEnemyDiesOrEscapes) {
    Stand<Cannon>({5, 5}, 4);
    const auto flying = [] { return BulletPool::Instance->GetObject().GetAllInChildren<Bullet>().size(); };

    auto target = AddTarget(4.5f);
    ASSERT_TRUE(session.Until([&] { return flying() == 4; }, 2));
    target->DestroyMe(true);
    // Read without a step in between: the death itself returns the bullets. An escape is noticed
    // on the next step.
    EXPECT_EQ(flying(), 0u);
    session.Wait(1);

    target = AddTarget(4.5f);
    ASSERT_TRUE(session.Until([&] { return flying() == 4; }, 2));
    target->GetObject().SetPosition(target->Position() + Right * 20.0f);
    session.Step();
    EXPECT_EQ(flying(), 0u);
    // The bullets that were under way went back without counting as hits.
    EXPECT_TRUE(target->hits.empty());
}

TEST_F(CannonTest, BulletsCarryTheKindOfTheCellBelow) {
    for (const auto& [cell, type] :
         {std::pair{FireCell, BulletType::fire}, {FreezeCell, BulletType::freeze}, {PoisonCell, BulletType::poison}}) {
        const Cannon& cannon = Stand<Cannon>(cell, 1);
        const auto target = AddTarget(0, 2);
        session.Wait(1);
        ASSERT_FALSE(target->hits.empty());
        EXPECT_EQ(target->hits.front().type, type);
        EXPECT_EQ(cannon.fireParticles[0]->IsActiveSelf(), type == BulletType::fire);
        target->DestroyMe(true);
        session.Wait(0.5f);
        // The fire effect stops soon after the last target is gone, even on the fire cell.
        EXPECT_FALSE(cannon.fireParticles[0]->IsActiveSelf());
    }
}

TEST_F(CannonTest, RingAndHintFollowTheFingerAndTheWave) {
    const Cannon& cannon = Stand<Cannon>({3, 6}, 2);
    const RangeFade& ring = *figure->GetObject().Get<RangeFade>();
    // A reference to the live material, so the later reads of its alpha show the current value,
    // while dimmed keeps the one at rest.
    const Material& outline = *ring.Particles[0][0]->material;
    const float dimmed = outline.color.a;
    EXPECT_GT(dimmed, 0);
    EXPECT_FALSE(cannon.inactiveCannonText->IsActiveSelf());

    playtest::HoldOver(session, *figure, {6, 9});
    session.Wait(0.3f);
    // In the hand the ring has its full alpha; multiplied by GetAlpha it gives the dimmed value of
    // a ring at rest.
    EXPECT_FLOAT_EQ(outline.color.a * ring.GetAlpha(), dimmed);
    session.Release();
    session.Wait(1);
    EXPECT_FLOAT_EQ(outline.color.a, dimmed);
    // The hint was off at {3, 6} and shows at {6, 9}. The wave hides it and the ring, and both
    // return afterwards.
    EXPECT_TRUE(cannon.inactiveCannonText->IsActiveSelf());

    EnemySpawner::Instance->StartWave();
    session.Wait(4);
    EXPECT_EQ(outline.color.a, 0);
    EXPECT_FALSE(cannon.inactiveCannonText->IsActiveSelf());
    ASSERT_TRUE(session.Until([] { return !EnemySpawner::Instance->isWaveStarted; }));
    session.Wait(0.5f);
    EXPECT_FLOAT_EQ(outline.color.a, dimmed);
    EXPECT_TRUE(cannon.inactiveCannonText->IsActiveSelf());
}

TEST_F(CannonTest, TheRingOfAnExtraCannonGivenOnTheTableShowsOnceItsFigureIsPlaced) {
    constexpr int Post = 2;
    TableController::Instance->ClearTable();
    figure = playtest::StandFigure(Post, {5, 5});
    figure->ToTable(false, false);
    session.Wait(1);
    // Finds the first brick without a cannon. The figure must have one, as the result is
    // dereferenced unchecked.
    const auto bare = std::ranges::find(figure->bricks, false, &BrickFigure::hasCannon);
    BoostersManager::instance->SpawnCannon(figure, *bare, false);
    session.Wait(1);
    // The flag includes inactive objects, which is needed because the ring is hidden while its
    // figure is on the table.
    const auto ring = (*bare)->GetObject().GetAllInChildren<CannonRangeParticle>(true).at(0);
    const Material& outline = *ring->particles.at(0)->material;
    EXPECT_FALSE(ring->GetObject().IsActiveSelf());

    playtest::HoldOver(session, *figure, {5, 5});
    session.Wait(0.3f);
    const float full = outline.color.a;
    EXPECT_TRUE(ring->GetObject().IsActiveSelf());
    EXPECT_GT(full, 0.5f);
    session.Release();
    session.Wait(1);
    EXPECT_FLOAT_EQ(outline.color.a, full * ring->GetAlpha());
}

TEST_F(CannonTest, ADummyTargetShuttlesThroughAPauseAndCanBeShotDown) {
    const Template<DummyTarget> shuttle("Dummy", [](Object& root) {
        DummyTarget& dummy = root.Add<DummyTarget>();
        dummy.From = Object::Create("From");
        dummy.To = Object::Create("To");
        dummy.To->SetPosition(Right * 2.0f);
        dummy.Head = root;
        dummy.Health = 2;
    });
    const Ref<DummyTarget> dummy = shuttle.Instantiate();
    TimeManager::Pause();
    session.Wait(1.3f);
    // The trip out and back is finished in 2.5 seconds although the game clock stands still.
    EXPECT_EQ(dummy->Position().x, 2);
    session.Wait(1.2f);
    EXPECT_EQ(dummy->Position().x, 0);

    TimeManager::Resume();
    playtest::StandFigure(Figure::SingleCellID, {6, 6});
    // The reference tests false once the dummy is destroyed, which takes its two points of health.
    EXPECT_TRUE(session.Until([&] { return !dummy; }, 10));
}

}  // namespace
}  // namespace game
