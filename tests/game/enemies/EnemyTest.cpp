/*
 * Follows single enemies down a simple lane to check their pace, the effects of fire, freeze and
 * poison, and the queries that find them by distance. A test loads a lane, takes an enemy from the
 * spawner and lets the session run, then compares health, position or material. Expected values
 * rest on a walking speed of 2, a health of 100 and a castle with 10 hearts.
 */
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/boosters/BoostersManager.h"
#include "support/BattleTest.h"

namespace testing_support {
namespace {

class Enemies : public BattleTest {
protected:
    /// World units a second, over the next half second.
    float Pace(Ref<Enemy> enemy) {
        const Vec3 from = enemy->Position();
        // Thirty steps are half a second, so the distance is doubled below. It is measured in a
        // straight line, and an enemy that turns a corner meanwhile reads as slower.
        session.Step(30);
        return 2 * Distance(from, enemy->Position());
    }

    static int PuddlesNear(Vec3 point) {
        return static_cast<int>(std::ranges::count_if(Physics::OverlapSphere(point, 1), [](const auto& collider) {
            return collider->GetObject().tag == "Poison";
        }));
    }
};

TEST_F(Enemies, WalkOnTheGameClockAndAreHeldByTheFreezeBooster) {
    Load(Lane(2));
    const Ref<Enemy> enemy = FirstEnemy();
    BoostersManager::instance->StartFreezeBoost();
    EXPECT_EQ(Pace(enemy), 0);
    session.Wait(1);
    // The freeze holds the spawner too. Without it the second enemy would be out within half a
    // second, which the burn test relies on.
    EXPECT_EQ(EnemiesList::EnemyCount(), 1);
    BoostersManager::instance->StopFreezeBoost();
    EXPECT_NEAR(Pace(enemy), 2, 0.1f);
    TimeManager::SpeedUp();
    EXPECT_NEAR(Pace(enemy), 4, 0.1f);
    TimeManager::Pause();
    EXPECT_EQ(Pace(enemy), 0);
}

TEST_F(Enemies, StartAtARimEntranceButWalkUpToAnInnerOneFromItsLeadIn) {
    // The rim entrance is its own starting point. The inner one, at column 1, is led in from five
    // cells further out, at column -4.
    for (const auto& [entrance, start] : {std::pair(Vec2i(0, 6), Vec2i(0, 6)), {{1, 6}, {-4, 6}}}) {
        LevelInfo level = Lane(1);
        level.WaveInfos[0].entrances = {Entrance(entrance, 1)};
        Load(level);
        EXPECT_LT(FirstEnemy()->GetDistanceFromPoint(Utils::PathToWorldPoint(start)), 0.3f);
        ASSERT_TRUE(UntilWaveEnds());
        EXPECT_EQ(Hearts(), 9);
    }
}

TEST_F(Enemies, ABurnDealsSixteenAndAFreshHitOnlyRestartsIt) {
    Load(Lane(2));
    const Ref<Enemy> once = FirstEnemy();
    session.Wait(0.5f);
    const Ref<Enemy> twice = EnemySpawner::enemies.at(1);
    once->GetDamage(1, BulletType::fire, false);
    twice->GetDamage(1, BulletType::fire, false);
    session.Wait(0.9f);
    twice->GetDamage(1, BulletType::fire, false);
    session.Wait(6);
    // One point for the hit and 16 for the burn leave 83.
    EXPECT_NEAR(once->Health, 100 - 1 - 16, 0.01f);
    // The first burn had dealt four ticks of 0.8 when the second hit came, and the new one then
    // ran its full 16: 100 - 2 - 16 - 3.2 = 78.8. Burns that added up would leave 66.
    EXPECT_NEAR(twice->Health, 100 - 2 - 16 - 4 * 0.8f, 0.01f);
}

TEST_F(Enemies, AFreezeLastsSixSecondsAndASlowCellItsWidth) {
    Load(Lane(1, 2, {Cell(CellType::SlowDown, {3, 5})}));
    const Ref<Enemy> enemy = FirstEnemy();
    const MeshRenderer& body = *enemy->_skinnedMeshRenderer.at(0);
    enemy->GetDamage(1, BulletType::freeze, false);
    session.Wait(5.4f);
    EXPECT_EQ(body.material, enemy->_freezeMaterial);
    // Pace takes half a second itself, so this reading ends at 5.9 seconds, still inside the
    // freeze. The next one starts at 6.1, after it.
    EXPECT_NEAR(Pace(enemy), 0.8f, 0.05f);
    session.Wait(0.2f);
    EXPECT_NEAR(Pace(enemy), 2, 0.05f);

    ASSERT_TRUE(session.Until([&] { return body.material == enemy->_slowZoneMaterial; }));
    EXPECT_NEAR(Pace(enemy), 1, 0.05f);
    ASSERT_TRUE(session.Until([&] { return body.material == enemy->_defaultMaterial; }));
    EXPECT_NEAR(Pace(enemy), 2, 0.05f);
}

TEST_F(Enemies, PoisonLeavesShortLivedPuddlesThatHurtThoseBehind) {
    Load(Lane(2));
    const Ref<Enemy> first = FirstEnemy();
    session.Wait(2);
    const Vec3 spot = first->Position();
    first->GetDamage(100, BulletType::poison, false);
    EXPECT_EQ(PuddlesNear(spot), 2) << "one for the hit and one for the death";
    session.Wait(1.4f);
    // The first enemy has left the list, so index 0 is now the one that walked behind it and
    // through the puddles.
    EXPECT_NEAR(EnemySpawner::enemies.at(0)->Health, 99.6f, 0.01f);
    session.Wait(0.2f);
    EXPECT_EQ(PuddlesNear(spot), 0);
}

TEST_F(Enemies, OneKilledByTheFirstTickOfItsBurnAtTheCastleDiesOnceAndHarmlessly) {
    Load(Lane(1));
    const Ref<Enemy> enemy = FirstEnemy();
    int ends = 0;
    enemy->OnDestroyMeAddListener(&Spawner(), [&] { ++ends; });
    ASSERT_TRUE(session.Until([&] { return enemy->GetDistanceFromPoint(Utils::PathToWorldPoint({3, 2})) < 1; }));
    // Leaves 0.5 health, less than one burn tick of 0.8, so the first tick kills within the two
    // steps below.
    enemy->GetDamage(99.5f, BulletType::fire, false);
    session.Step(2);
    EXPECT_FALSE(enemy);
    // The death is counted once in each tally, and the castle keeps its 10 hearts although the
    // enemy was almost there.
    EXPECT_EQ(std::tuple(ends, Spawner().shot, EnemySpawner::GetKilledEnemyCount(), Hearts()), std::tuple(1, 1, 1, 10));
}

TEST_F(Enemies, TheRegistryAnswersNearestFirstWithinInclusiveBounds) {
    Load(Lane(1));
    EnemiesList::Targets at;
    // Seen from the origin, indices 0 to 3 lie at distances 3, 1, 1 and 5.
    for (const float x : {3.0f, -1.0f, 1.0f, 5.0f}) {
        const Ref<Enemy> enemy = Spawner().SpawnEnemy(EnemyType::Soldier0, {}, 0);
        enemy->GetObject().SetPosition({x, 0, 0});
        at.emplace_back(enemy);
    }
    const auto pick = [&](std::initializer_list<int> indices) {
        EnemiesList::Targets picked;
        for (const int index : indices) picked.push_back(at[index]);
        return picked;
    };
    EnemiesList::Targets found;
    // A limit of 0 means no limit. Index 0 lies exactly on the radius of 3 and still counts.
    EnemiesList::GetEnemiesFromPoint({}, 3, 0, found);
    EXPECT_EQ(found, pick({1, 2, 0}));
    EnemiesList::GetEnemiesFromPoint({}, 9, 1, found);
    EXPECT_EQ(found, pick({1}));
    EnemiesList::GetEnemiesFromRing({}, 3, 5, -1, found);
    EXPECT_EQ(found, pick({0, 3}));
    // The excluded enemy does not use up the limit: with index 1 left out, the two nearest are 2
    // and 0.
    EnemiesList::GetEnemiesFromPoint({}, 9, 2, found, pick({1}));
    EXPECT_EQ(found, pick({2, 0}));

    EXPECT_EQ(EnemiesList::GetEnemiesFromPoint({5, 0, 0}, 2, 0), pick({3, 0}));
    EnemiesList::GetEnemiesFromPoint({}, 1, 0, found);
    // Indices 1 and 2 are equally far from the origin, so the registry's order decides. Seen from
    // x = 5 they were 6 and 4 away, which put 2 first.
    EXPECT_EQ(found, pick({2, 1})) << "the query before has reordered the registry";
}

}  // namespace
}  // namespace testing_support
