/*
 * Checks the mortar and the tesla coil, first each attack by itself and then against whole waves.
 * Both wait for the wave-start event, so tests place tower and targets first and fire the event
 * afterwards. Long cooldowns confine some tests to a single attack, whose recorded hits can then
 * be told apart by damage, type and time. The three suite names stand for one fixture and only
 * group the tests.
 */
#include "game/levels/EnemySpawner.h"
#include "game/towers/Mortar.h"
#include "game/towers/TeslaModule.h"
#include "game/towers/TeslaParticlePool.h"
#include "services/time/TimeManager.h"
#include "support/TowerTest.h"

namespace game {
namespace {

using MortarTest = testing_support::TowerTest;
using TeslaTest = testing_support::TowerTest;
using HeavyTowersTest = testing_support::TowerTest;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(MortarTest, ShellsTheRingThenTheGroundBurns) {
    Mortar& mortar = Stand<Mortar>(PoisonCell, 5, AttackModuleType::Mortar);
    mortar.coolDown = 100;
    mortar.fireAreaCoolDown = 1;
    mortar.fireAreaLifeTime = 3;
    const auto tooNear = AddTarget(1);
    const auto aim = AddTarget(-7);
    // Halfway between the two radii from the aim: inside the explosion and outside the burning
    // ground, so exactly one hit is expected.
    const auto grazed = AddTarget(-7 - (mortar._explosionRange + mortar.fireAreaRange) / 2);
    session.Wait(2);
    EXPECT_THAT(aim->hits, IsEmpty());

    EventsManager::FireOnWaveStart();
    session.Wait(8);
    EXPECT_THAT(tooNear->hits, IsEmpty());
    EXPECT_THAT(grazed->hits, SizeIs(1));
    // The explosion and two burns, at 1 and 2 seconds after it; the end of the 3 second lifetime
    // adds none. Only the explosion carries the poison of the cell.
    ASSERT_THAT(aim->hits, SizeIs(3));
    EXPECT_EQ(aim->hits[0].damage, mortar._explosionDamage);
    EXPECT_EQ(aim->hits[0].type, BulletType::poison);
    EXPECT_EQ(aim->hits[2].damage, mortar.fireAreaDamage);
    EXPECT_EQ(aim->hits[2].type, BulletType::usual);
    EXPECT_NEAR(aim->hits[2].time - aim->hits[0].time, 2, 0.06);
}

TEST_F(MortarTest, AShellFiredAsTheGamePausesStillLands) {
    Mortar& mortar = Stand<Mortar>({5, 5}, 5, AttackModuleType::Mortar);
    const auto aim = AddTarget(6);
    EventsManager::FireOnWaveStart();
    session.Step(2);
    TimeManager::Pause();
    // Fired by hand once the clock has stopped, so both the flight and the explosion have to work
    // during the pause.
    mortar.Attack();
    session.Wait(2);
    EXPECT_THAT(aim->hits, SizeIs(1));
}

TEST_F(TeslaTest, LightningJumpsToEachNearestEnemyOnceUpToItsCount) {
    TeslaModule& tesla = Stand<TeslaModule>(FreezeCell, 5, AttackModuleType::Tesla);
    tesla.Cooldown = 100;
    tesla.ChainAttackCount = 3;
    tesla.ChainAttackDelay = 0.4f;
    // The gaps are 2, 3 and 2, so the nearest enemy not yet struck is the next in the row. Hits
    // fall at 0, 0.4 and 0.8 seconds, and the fourth enemy is beyond the count of 3.
    const std::array row{AddTarget(-4), AddTarget(-6), AddTarget(-9), AddTarget(-11)};
    EventsManager::FireOnWaveStart();
    session.Wait(3);

    for (int i = 0; i < 3; ++i) {
        ASSERT_THAT(row[i]->hits, SizeIs(1));
        EXPECT_EQ(row[i]->hits[0].damage, tesla.Damage);
        // Unlike the mortar's shell, lightning does not take on the kind of the cell, here a
        // freezing one.
        EXPECT_EQ(row[i]->hits[0].type, BulletType::usual);
        EXPECT_NEAR(row[i]->hits[0].time - row[0]->hits[0].time, 0.4 * i, 0.05);
    }
    EXPECT_THAT(row[3]->hits, IsEmpty());
}

TEST_F(TeslaTest, AChainOutlivesItsEnemyAndItsCoilAndReturnsEveryEffect) {
    const Object& pool = TeslaParticlePool::Instance->GetObject();
    // Moves the death one step later on each pass, to meet the chain at different stages. The coil
    // goes in the same step, so the lightning has to finish without either.
    for (int stepsToDeath = 2; stepsToDeath < 24; ++stepsToDeath) {
        Stand<TeslaModule>({6, 5}, 5, AttackModuleType::Tesla);
        const auto doomed = AddTarget(-4);
        const auto next = AddTarget(-7);
        EventsManager::FireOnWaveStart();
        session.Step(stepsToDeath);
        doomed->DestroyMe(true);
        figure->RemoveFromPath();
        figure->GetObject().Destroy();
        session.Wait(1);

        SCOPED_TRACE(stepsToDeath);
        EXPECT_THAT(next->hits, SizeIs(1));
        next->DestroyMe(true);
        EXPECT_THAT(pool.GetAllInChildren<TeslaParticle>(), IsEmpty());
        // Effects must be reused: 22 passes may leave no more than four in the pool.
        EXPECT_LE(pool.ChildCount(), 4);
        EventsManager::FireOnReviveBtn();
    }
}

TEST_F(HeavyTowersTest, EachAloneStopsAWaveOfWalkingEnemies) {
    for (const AttackModuleType type : {AttackModuleType::Mortar, AttackModuleType::Tesla}) {
        Stand<AttackModule>({3, 6}, 5, type);
        EnemySpawner& spawner = *EnemySpawner::Instance;
        const int wave = spawner.CurrentWave();
        spawner.StartWave();
        ASSERT_TRUE(session.Until([&] { return spawner.CurrentWave() > wave; }, 60));
        EXPECT_GT(spawner.shot, 0);
        // Every kill counted must come from shooting, so the tower stopped the wave by itself.
        EXPECT_EQ(spawner.shot, EnemySpawner::GetKilledEnemyCount());
        // Clears the tower away, so that the next type faces its wave alone.
        figure->RemoveFromPath();
        figure->GetObject().Destroy();
    }
}

}  // namespace
}  // namespace game
