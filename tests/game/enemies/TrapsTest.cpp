/*
 * Puts gates, mines, spikes, enemy cannons and portals into a lane and checks what they do to the
 * enemies that meet them, across waves, pauses, freezes and revives. Most outcomes are read from
 * the castle: it starts with 10 hearts and loses one for each enemy that arrives, so the hearts
 * left tell how many were killed, copied or launched. Launched enemies are followed through a list
 * of their own, because a wave can end while they are still walking.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Label.h"
#include "game/boosters/BoostersManager.h"
#include "game/enemies/EnemyCannon.h"
#include "game/levels/BattleTables.h"
#include "game/levels/Gate.h"
#include "game/levels/GatesList.h"
#include "game/paths/MyPath.h"
#include "support/BattleTest.h"

namespace testing_support {
namespace {

class Traps : public BattleTest {
protected:
    /// The first whose battles offer the freeze booster.
    static constexpr int FreezeLevel = 19;

    static CellInfo EnemyCannonAt(Vec2i pos, std::vector<EnemyCannonInfo> stock) {
        return {CellType::EnemyCannon, 0, pos, std::move(stock)};
    }

    bool UntilPast(Ref<Enemy> enemy, int row) {
        // Enemies walk towards lower rows and lower z. The test is against the centre of the next
        // row, so the enemy has wholly left the given one.
        return session.Until([=] { return enemy->Position().z < Utils::PathToWorldPoint({0, row - 1}).z; });
    }
};

TEST_F(Traps, AMinusGateKillsItsNumberAndIsBackForTheNextWave) {
    Load(Lane(5, 3, {Cell(CellType::Gate, {3, 7}, -3)}));
    Spawner().StartWave();
    ASSERT_TRUE(session.Until([] { return Spawner().shot == 1; }));
    // The gate counts up towards zero, one for each kill: -3, -2 and so on. At zero it leaves the
    // list, and the end of the wave brings it back with its full number.
    EXPECT_EQ(GatesList::gatesList.at(0)->amountText->text, "-2");
    ASSERT_TRUE(session.Until([] { return Spawner().shot == 3; }));
    EXPECT_TRUE(GatesList::gatesList.empty());
    ASSERT_TRUE(UntilWaveEnds());
    // Three of the five die at the gate and two arrive: 10 - 2 = 8.
    EXPECT_EQ(Hearts(), 8);
    EXPECT_EQ(GatesList::gatesList.at(0)->amountText->text, "-3");
}

TEST_F(Traps, AKillingGateThatCountsPastOneNeverPosesAsADoubler) {
    Load(Lane(1, 2, {Cell(CellType::Gate, {3, 7}, 0.5f)}));
    Gate& gate = *GatesList::gatesList.at(0);
    // From 0.5 the label counts to 1.5, the very number that the next test uses for a doubling
    // gate. The kind must therefore come from the starting value and not from the current one.
    for (const char* label : {"1.5", "2.5"}) {
        gate.Trigger();
        EXPECT_EQ(std::tuple(gate.amountText->text, gate.IsMultiplier()), std::tuple(label, false));
    }
    EXPECT_TRUE(gate.minusGate->IsActiveSelf());
}

TEST_F(Traps, EachMultiplierGateDoublesOnceWithHealthyCopies) {
    Load(Lane(1, 2, {Cell(CellType::Gate, {3, 9}, 2), Cell(CellType::Gate, {3, 6}, 1.5f)}));
    const Ref<Enemy> original = FirstEnemy();
    // Hurts the original before the first gate, so that a copy with 100 health shows that damage
    // is not copied along.
    original->GetDamage(1, BulletType::fire, false);
    ASSERT_TRUE(UntilPast(original, 6));
    // The 1.5 gate doubles just as the 2 gate does: 1, 2, 4. The four that arrive leave 10 - 4 = 6
    // hearts.
    ASSERT_EQ(EnemySpawner::enemies.size(), 4u);
    EXPECT_EQ(EnemySpawner::enemies[1]->Health, 100);
    ASSERT_TRUE(UntilWaveEnds());
    EXPECT_EQ(Hearts(), 6);
}

TEST_F(Traps, AMineBlastsOncePerWaveEvenWhenTwoStepOnItTogether) {
    LevelInfo level = Lane(2, 3, {Cell(CellType::Mine, {3, 7})});
    // No delay between the two, so they reach the mine together. A blast for each of them would
    // cost twice the damage.
    for (WaveInfo& wave : level.WaveInfos) wave.entrances = {Entrance(Door, 2, 0)};
    Load(level);
    // The second round shows that the mine is armed again for the next wave.
    for (int wave = 1; wave <= 2; ++wave) {
        const Ref<Enemy> first = FirstEnemy();
        ASSERT_TRUE(UntilPast(first, 7));
        for (const Ref<Enemy>& enemy : EnemySpawner::enemies) {
            EXPECT_EQ(enemy->Health, 100 - BattleTables::LoadTraps().mineDamage) << "wave " << wave;
        }
        ASSERT_TRUE(UntilWaveEnds());
    }
}

TEST_F(Traps, SpikesHurtEachTimeTheyRiseAndStandStillInAPause) {
    Load(Lane(1, 2, {Cell(CellType::Spike, {3, 7})}));
    const Ref<Enemy> enemy = FirstEnemy();
    enemy->_agent->Warp(Utils::PathToWorldPoint({3, 7}));
    // Without a path the enemy stays on the spikes where it was put, and each rise finds it there.
    enemy->_agent->ResetPath();
    session.Wait(3);
    const float before = enemy->Health;
    const BattleTables::TrapStats stats = BattleTables::LoadTraps();
    // Three full cycles bring three rises of 1 damage, wherever in a cycle the wait begins.
    session.Wait(3 * (stats.spikeUpTime + stats.spikeDownTime));
    EXPECT_EQ(enemy->Health, before - 3);

    TimeManager::Pause();
    // The health is read half a second into the pause, and must not have moved five seconds later.
    session.Wait(0.5f);
    const float paused = enemy->Health;
    session.Wait(5);
    EXPECT_EQ(enemy->Health, paused);
}

TEST_F(Traps, AnEnemyCannonLaunchesItsStockInOrderWhileAWavePasses) {
    // The middle entry has a count of 0 and is passed over, so two enemies are launched from three
    // entries.
    const auto stock = {EnemyCannonInfo{EnemyType::Soldier1, 1}, {EnemyType::Soldier3, 0}, {EnemyType::Soldier2, 1}};
    Load(Lane(4, 3, {EnemyCannonAt({4, 6}, stock)}));
    for (int wave = 1; wave <= 2; ++wave) {
        // Six arrive in a wave, four from the lane and two from the cannon, leaving 4 hearts.
        // Without the refill the second wave would destroy the castle.
        Castle::Instance->SetHealth(10);
        Spawner().StartWave();
        session.Wait(2.5f);
        EXPECT_TRUE(Launched().empty()) << "nobody is near yet";
        ASSERT_TRUE(session.Until([] { return Launched().size() == 2; }));
        EXPECT_EQ(Launched()[0]->_type, EnemyType::Soldier1);
        EXPECT_EQ(Launched()[1]->_type, EnemyType::Soldier2);
        EXPECT_EQ(Launched()[1]->enemyCannon->enemyCountText->text, "0");
        EXPECT_EQ(EnemiesList::EnemyCount(), 4);
        ASSERT_TRUE(UntilWaveEnds());
        // The wave's end does not wait for launched enemies, so they get time to reach the castle.
        session.Wait(3);
        EXPECT_EQ(Hearts(), 4);
    }
}

TEST_F(Traps, AnEnemyCannonCaughtMidSwingByAReviveLaunchesNothing) {
    Load(Lane(4, 2, {EnemyCannonAt({4, 6}, {{EnemyType::Soldier0, 3}})}));
    Spawner().StartWave();
    ASSERT_TRUE(session.Until([] { return Spawner().hasEnemyCannonOnPath; }));
    // A few steps in, the cannon has noticed the wave but not fired. Taking all 10 hearts and
    // reviving must cancel that shot.
    session.Step(3);
    Castle::GetDamage(10);
    Revive();
    EXPECT_FALSE(session.Until([] { return !Launched().empty(); }, 5));
}

TEST_F(Traps, AnEnemyThatComesDuringAFreezeStandsAndThawsWithTheOthers) {
    struct Arrival {
        const char* name;
        LevelInfo level;
        /// Plays up to the moment of the freeze.
        std::function<bool()> approach;
        /// Brings the newcomer in, and names it in `watched` with any that were there before it.
        std::function<bool()> arrive;
    };
    Ref<Enemy> original;
    std::vector<Ref<Enemy>> watched;
    // The steps capture `original` and `watched` by reference, so both have to outlive this table.
    // The loop below runs approach, then the freeze, then arrive, and reads `watched` last.
    const Arrival arrivals[] = {
        {"launched by an enemy cannon", Lane(2, 2, {EnemyCannonAt({4, 6}, {{EnemyType::Soldier0, 1}})}),
         [&] {
             Spawner().StartWave();
             return session.Until([] { return Spawner().hasEnemyCannonOnPath; });
         },
         [&] {
             if (!session.Until([] { return !Launched().empty(); })) return false;
             watched = {Launched()[0], EnemySpawner::enemies.at(0)};
             return true;
         }},
        {"copied by a gate", Lane(1, 2, {Cell(CellType::Gate, {3, 6}, 2)}),
         [&] {
             original = FirstEnemy();
             return true;
         },
         [&] {
             // A gate that comes over a frozen enemy copies it, as one that it walks into does.
             original->_agent->Warp(Utils::PathToWorldPoint({3, 6}));
             // The copy is made although the booster is running, so it has to come out frozen by
             // itself.
             if (!session.Until([] { return EnemySpawner::enemies.size() == 2; })) return false;
             watched = {EnemySpawner::enemies.at(1)};
             return true;
         }},
    };
    // World units that each has gone in a second of the game clock.
    const auto paces = [&] {
        std::vector<Vec3> from;
        for (const Ref<Enemy>& enemy : watched) from.push_back(enemy->Position());
        session.Wait(1);
        std::vector<float> distances;
        for (std::size_t i = 0; i < watched.size(); ++i) distances.push_back(Distance(from[i], watched[i]->Position()));
        return distances;
    };
    for (const Arrival& arrival : arrivals) {
        SCOPED_TRACE(arrival.name);
        // Written before the load in both rounds, because the battle that offers the booster is
        // opened there.
        session.Set("BoosterTutorials", 9);
        Load(arrival.level, FreezeLevel);
        ASSERT_TRUE(arrival.approach());
        Play("tap Freeze");
        ASSERT_TRUE(arrival.arrive());
        EXPECT_THAT(paces(), testing::Each(0.0f));
        // Twelve seconds are enough for a booster that lasts ten.
        ASSERT_TRUE(session.Until([] { return !BoostersManager::IsFreezeBoost(); }, 12));
        EXPECT_THAT(paces(), testing::Each(testing::Gt(1)));
    }
}

TEST_F(Traps, AStragglerIsNotStrandedWhenTheNextWaveMovesTheRoute) {
    LevelInfo level = Lane(1, 3, {EnemyCannonAt({4, 9}, {{EnemyType::Soldier0, 1}})});
    // The second wave sends nobody and only moves the entrance, so the route changes under the
    // straggler.
    level.WaveInfos[1].entrances = {Entrance({7, 1}, 0)};
    Load(level);
    const Ref<Enemy> escort = FirstEnemy();
    ASSERT_TRUE(session.Until([] { return !Launched().empty(); }));
    // The escort was needed to make the cannon fire. Its death ends the wave while the launched
    // enemy is still on its way.
    escort->GetDamage(100, BulletType::usual, false);
    ASSERT_TRUE(UntilWaveEnds());
    ASSERT_FALSE(Launched().empty());
    Spawner().StartWave();
    EXPECT_TRUE(session.Until([] { return Launched().empty(); }));
    EXPECT_EQ(Hearts(), 9);
}

TEST_F(Traps, ALaunchedEnemyJumpsOnlyIfThePortalLiesAhead) {
    // The portals are in rows 8 and 5. From row 10 both lie ahead and the enemy jumps; from row 4
    // both are behind it and it walks.
    for (const auto& [cannonRow, jumps] : {std::pair(10, true), {4, false}}) {
        LevelInfo level = Lane(2, 2,
                               {Cell(CellType::Portal, {3, 8}), Cell(CellType::Portal, {3, 5}),
                                EnemyCannonAt({4, cannonRow}, {{EnemyType::Soldier0, 1}})});
        level.WaveInfos[0].entrances = {Entrance(Door, 3, 1)};
        Load(level);
        Spawner().StartWave();
        ASSERT_TRUE(session.Until([] { return !Launched().empty(); }));
        const Ref<Enemy> launched = Launched()[0];
        Vec3 last = launched->Position();
        float longestStep = 0;
        // Keeps the longest move between two checks. Cells are 2 wide, so a jump over three rows
        // is about 6, while a walking step is a small fraction of that. `last` still holds the
        // final position once the enemy is gone.
        ASSERT_TRUE(session.Until([&] {
            if (launched)
                longestStep =
                    std::max(longestStep, Distance(std::exchange(last, launched->Position()), launched->Position()));
            return !launched;
        }));
        EXPECT_EQ(longestStep > 4, jumps);
        EXPECT_LT(Distance(last, Utils::PathToWorldPoint({3, 2})), 1);
    }
}

TEST_F(Traps, ARouteBackOverTheEntryPortalIsJumpedOnce) {
    LevelInfo level = Lane(1, 2, {Cell(CellType::Portal, {3, 5}), Cell(CellType::Portal, {3, 8})});
    level.WaveInfos[0].entrances = {Entrance({0, 5}, 1)};
    // Walls off rows 4 and 6 except at column 3. Whoever jumps from row 5 up to row 8 must come
    // back down over the entry portal.
    for (int x = 1; x <= 6; ++x) {
        for (const int y : {4, 6}) {
            if (x != 3) level.Obstacles.emplace_back(x, y);
        }
    }
    Load(level);
    // Twice for the jump, whose ends are written double, and once more for walking over the cell
    // on the way down.
    ASSERT_EQ(std::ranges::count(MyPath::GetPath(0), Vec2i(3, 5)), 3);
    const Ref<Enemy> enemy = FirstEnemy();
    EXPECT_TRUE(session.Until([&] { return enemy->GetDistanceFromPoint(Utils::PathToWorldPoint({3, 8})) < 0.2f; }));
    // Arriving shows that the second crossing did not send the enemy back up.
    ASSERT_TRUE(UntilWaveEnds());
    EXPECT_EQ(Hearts(), 9);
}

}  // namespace
}  // namespace testing_support
