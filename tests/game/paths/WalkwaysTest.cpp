/*
 * Runs walkers, enemies, lanes, splines and removable obstacles along the routes of small boards.
 * MyPath supplies the route as cells, castle end first; the ribbon, the lanes and the spline turn
 * it into geometry, and agents then walk on that. Ribbons and lanes are built when the wave
 * starts, so the tests fire that event before they create an agent or read vertices.
 */
#include "content/templates/BoardTemplates.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/LineRenderer.h"
#include "game/flow/EventsManager.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/LineToMesh.h"
#include "game/paths/LineToSpline.h"
#include "game/paths/ObstacleRV.h"
#include "game/paths/PathDrawer.h"
#include "game/paths/lanes/PathAgent.h"
#include "game/paths/lanes/PathBuilder.h"
#include "services/time/TimeManager.h"
#include "support/BoardTest.h"

namespace game {
namespace {

using namespace CustomPath;
using testing::ElementsAre;

class Walkways : public testing_support::BoardTest {
protected:
    // A corridor one cell wide that runs right, down, left and down again before it reaches the
    // castle, so an agent that cuts a bend ends up on a blocked cell.
    static LevelInfo Serpentine() {
        return Sketch({"+0+++++", "+.....+", "+####.+", "+.....+", "+.####+", "+...CC+", "+...CC+", "+++++++"});
    }

    // Must run before the wave starts, since the builder makes its lanes on that event.
    static PathBuilder& AddLanes() {
        auto& builder = Object::Create("Lanes").Add<PathBuilder>();
        builder.pathWidth = 1.2f;
        builder.enemyPathSetups = {{EnemyType::Soldier0, 3}, {EnemyType::Soldier1, 2}};
        return builder;
    }

    // Adds half a cell, as cells are 2 units wide and a position marks the middle of one. Without
    // the shift, a walker slightly left of or below the middle would count as being in the next
    // cell.
    static Vec2i CellUnder(const Object& object) { return Utils::ToIndex(object.Position() + Vec3(1, 0, 1)); }
};

TEST_F(Walkways, AnAgentKeepsToTheRibbonRoundEveryBend) {
    StartOn(Serpentine());
    EventsManager::FireOnWaveStart();
    Object& walker = Object::Create("Walker");
    auto& agent = walker.Add<NavAgent>();
    const Vec3 goal = Utils::PathToWorldPoint(MyPath::GetPath(0).front());
    agent.Warp(Utils::PathToWorldPoint({1, 7}));
    agent.SetDestination(goal);
    EXPECT_TRUE(session.Until([&] {
        // Checked on every poll of the walk, not just at its end; a failure also stops the wait,
        // so one mistake is not reported again and again.
        EXPECT_NE(MyPath::GetIndexValue(CellUnder(walker)), MyPath::Blocked);
        return HasFailure() || FlatDistance(walker.Position(), goal) < 0.8f;
    }));
}

TEST_F(Walkways, EnemiesFromEveryDoorReachTheCastleThroughThePortals) {
    StartOn(Fixture("portal_wall"));
    EnemySpawner::Instance->StartWave();
    EXPECT_TRUE(session.Until([] { return EnemySpawner::Instance->IsLevelWon(); }, 60));
    // No figure defends this board, so the kills counted here are enemies that got in, at one
    // point of health each.
    EXPECT_EQ(Castle::Instance->Health(), 10 - EnemySpawner::GetKilledEnemyCount());
    EXPECT_GE(EnemySpawner::GetKilledEnemyCount(), 3);
}

TEST_F(Walkways, TheRibbonHasNoWidthInTheJumpAndDoubleOutsideTheDoor) {
    StartOn(Sketch({"+0+++", "+O..+", "+###+", "+.CC+", "+OCC+", "+++++"}));
    auto& ribbons = Object::Create("Ribbons").Add<LineToMesh>();
    ribbons.width = 1;
    // One mesh slot for the single route of this board.
    ribbons.meshFilters.resize(1);
    EventsManager::FireOnWaveStart();
    const std::vector<Vec3>& vertices = ribbons.meshFilters[0].vertices;
    std::vector<float> widths;
    // Vertices come in pairs, one for each edge of the ribbon. The seven pairs are a castle cell,
    // portal {1, 1} twice, portal {1, 4} twice, the door and the point outside, so the two zeros
    // are the ends of the jump.
    for (std::size_t i = 0; i < vertices.size(); i += 2) widths.push_back(Distance(vertices[i], vertices[i + 1]));
    EXPECT_THAT(widths, ElementsAre(1, 1, 0, 0, 1, 2, 2));
}

TEST_F(Walkways, LanesDivideTheBandAndAreDealtInTurn) {
    StartLevel(Level);
    // A band 4 wide with 3 lanes puts them at 1, 2 and 3, leaving an equal gap at both edges.
    const PathBounds band{{{{0, 0, 0}, {4, 0, 0}}}};
    Path three(band, 3);
    EXPECT_THAT(three.PathLines, ElementsAre(ElementsAre(Right), ElementsAre(Right * 2.0f), ElementsAre(Right * 3.0f)));
    EXPECT_EQ(three.GetLinePoints(AgentAlignment::MiddleRandomScatter), three.MainLine);
    Path four(band, 4);
    Path one(band, 1);
    for (int pick = 0, before = -1; pick < 20; ++pick) {
        const int lane = three.GetRandomLineIndex();
        // No lane is dealt twice in a row; starting from -1 lets the first pick pass. Four lanes
        // have two middle ones, which take turns as 1, 2, 1, 2, while a single lane can only
        // repeat itself.
        EXPECT_NE(lane, std::exchange(before, lane));
        EXPECT_EQ(four.GetRandomMiddleLineIndex(), 1 + pick % 2);
        EXPECT_EQ(one.GetRandomLineIndex(), 0);
    }
}

TEST_F(Walkways, ALaneAgentWalksToTheCastleWaitsOutAPauseAndCanTurnBack) {
    StartOn(Serpentine());
    AddLanes();
    EventsManager::FireOnWaveStart();
    Object& walker = Object::Create("Walker");
    auto& agent = walker.Add<PathAgent>();
    int arrivals = 0;
    agent.speed = 6;
    agent.OnReachedDestination.Add(&agent, [&] { ++arrivals; });
    agent.SetPath(0, AgentAlignment::RandomScatter);
    agent.Warp(Utils::PathToWorldPoint({1, 7}));

    session.Wait(1);
    EXPECT_GT(walker.ForwardAxis().x, 0.8f);
    TimeManager::Pause();
    const Vec3 paused = walker.Position();
    session.Wait(1);
    EXPECT_EQ(walker.Position(), paused);
    TimeManager::Resume();

    ASSERT_TRUE(session.Until([&] {
        EXPECT_NE(MyPath::GetIndexValue(CellUnder(walker)), MyPath::Blocked);
        return arrivals > 0;
    }));
    // Waits on after the arrival to show that it is announced once and that the agent stays where
    // it is.
    session.Wait(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(CellUnder(walker), MyPath::GetPath(0).front());

    // The target is the entrance, but the agent walks on to the last route point, which lies
    // outside the board.
    agent.UpdateMoveDirection(Utils::PathToWorldPoint({1, 7}));
    session.Wait(12);
    EXPECT_EQ(CellUnder(walker), MyPath::GetPath(0).back());
}

TEST_F(Walkways, ASplineFollowsTheRouteLine) {
    StartOn(Serpentine());
    Object& object = Object::Create("Spline");
    auto& follower = object.Add<LineToSpline>();
    const BezierSpline& spline = *(follower.Spline = object.Add<BezierSpline>());
    // A reference to the drawer's own points, so the edits below change what the follower reads.
    std::vector<Vec3>& line = (follower.lineRenderer = PathDrawer::Instance->GetLineRenderer(0))->positions;
    session.Step(2);
    EXPECT_EQ(spline.points, line);
    EXPECT_EQ(spline.PointAt(1), line.back());

    line = {Up};
    session.Step();
    // A shift this small does not rebuild the spline, which keeps the old point. A line of one
    // point gives a spline of two equal ones.
    line[0].x += 0.0005f;
    session.Step();
    EXPECT_THAT(spline.points, ElementsAre(Up, Up));
}

TEST_F(Walkways, AWatchedVideoClearsAGroupOfObstaclesAndAClosedOneDoesNot) {
    StartOn(Sketch({"+0+++++", "+.....+", "+.....+", "+.....+", "+CC...+", "+CC...+", "+++++++"}));
    const Route straight = MyPath::GetPath(0);
    ObstacleRV::CreateGroup(content::RemovableObstacleTemplate(), {{{1, 4}, {2, 4}}, 0}, 7);
    MyPath::TryCreatePath(true);
    // Copies the references, so they can still be asked after the group is gone; a reference to a
    // destroyed member tests as false.
    const std::vector<Ref<ObstacleRV>> members = MyPath::RVObstacles().at(0);
    EXPECT_NE(MyPath::GetPath(0), straight);
    // The group shares one icon, midway between its cells: {1, 4} lies at x = -4 and {2, 4} at x =
    // -2.
    EXPECT_EQ(members[0]->rvIcon->Position().x, -3);
    EXPECT_FALSE(members[1]->rvIcon->IsActiveSelf());

    Play("tap cell:2,4\ntap VideoClose\nwait 0.5");
    EXPECT_TRUE(members[0] && members[1]);

    // The tap lands on the second member, yet both go, and the route is straight again without a
    // search called from here.
    Play("tap cell:2,4\nwait 4");
    EXPECT_FALSE(members[0] || members[1]);
    EXPECT_EQ(MyPath::GetPath(0), straight);
    EXPECT_TRUE(MyPath::RVObstacles().empty());
}

}  // namespace
}  // namespace game
