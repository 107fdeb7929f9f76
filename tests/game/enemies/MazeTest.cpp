/*
 * Sends waves through random mazes and measures how far enemies stray from their routes or cut
 * into walls. A seed fixes one level with its special cells and entrances, and before each wave
 * BuildMaze replaces the walls and copies the resulting routes. MeasureStraying then compares
 * positions with those copies while the wave runs. The copies are valid for the current maze
 * alone, so it has to be built before the wave starts.
 */
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/paths/MyPath.h"
#include "support/BattleTest.h"

namespace testing_support {
namespace {

constexpr int MazesPerLevel = 15;

// Takes the shortest flat distance from the point to the stretches between neighbouring route
// cells. A route of fewer than two cells has no stretch and gives 1e9.
float DistanceToRoute(Vec3 point, const Route& route) {
    float nearest = 1e9f;
    for (std::size_t i = 1; i < route.size(); ++i) {
        // A portal jump appears in the route as both ends written twice, A A B B. The stretch from
        // A to B is not walked, so being near it must not count as being on the route.
        const bool isJump = i >= 2 && i + 1 < route.size() && route[i - 2] == route[i - 1] && route[i] == route[i + 1];
        if (isJump) continue;
        const Vec3 from = Utils::PathToWorldPoint(route[i - 1]);
        const Vec3 stretch = Utils::PathToWorldPoint(route[i]) - from;
        // Projects the point on the stretch as a fraction of its length. For a stretch 2 long and
        // a point 1 along it, that is 2 / 4 = 0.5.
        const float along = InverseLerp(0, glm::dot(stretch, stretch), glm::dot(point - from, stretch));
        nearest = std::min(nearest, FlatDistance(point, from + stretch * along));
    }
    return nearest;
}

/// One random level to a seed, and a new random maze on it for each wave.
class Mazes : public BattleTest, public ::testing::WithParamInterface<int> {
protected:
    // Together with HasCannon this covers four mixes: seed 0 has both, 1 a cannon, 2 portals and 3
    // neither, and then it repeats.
    static bool HasPortals() { return GetParam() % 2 == 0; }
    static bool HasCannon() { return GetParam() % 4 < 2; }

    // Draws until it hits a cell not yet taken, so one must exist within the margin. On a width of
    // 8, a margin of 1 allows columns 2 to 7.
    Vec2i TakeFreeCell(int margin) {
        for (;;) {
            const Vec2i cell(_random.Range(1 + margin, _size.x + 1 - margin),
                             _random.Range(1 + margin, _size.y + 1 - margin));
            if (std::ranges::count(_taken, cell) > 0) continue;
            _taken.push_back(cell);
            return cell;
        }
    }

    // Picks a side just outside the grid, at 0 or size + 1, and keeps off the corners and the
    // cells next to them.
    Vec2i RimCell() {
        if (_random.Range(0, 2) == 0) return {_random.Range(0, 2) * (_size.x + 1), _random.Range(2, _size.y)};
        return {_random.Range(2, _size.x), _random.Range(0, 2) * (_size.y + 1)};
    }

    LevelInfo RandomLevel() {
        // One wave more than the test plays, so the last maze is not the level's last wave.
        LevelInfo level = Lane(0, MazesPerLevel + 1);
        _size = {_random.Range(8, 13), _random.Range(9, 15)};
        level.GridSize = _size;
        const Vec2i aim = level.AimIndex = TakeFreeCell(2);
        // Keeps the 2 by 2 block that starts at the aim clear of special cells and, through
        // BuildMaze, of walls.
        _taken.insert(_taken.end(), {aim + Vec2i(1, 0), aim + Vec2i(0, 1), aim + Vec2i(1, 1)});

        if (HasPortals()) {
            for (int i = 0; i < 2; ++i) level.CellInfos.push_back(Cell(CellType::Portal, TakeFreeCell(1)));
        }
        level.CellInfos.push_back(Cell(CellType::SlowDown, TakeFreeCell(1)));
        for (int i = 0; i < 2; ++i) {
            const Vec2i cell = TakeFreeCell(2);
            // A gate needs both side cells. If either is taken the gate is dropped, though its own
            // cell stays reserved, so a level may have fewer than two.
            if (std::ranges::count(_taken, cell + Vec2i(1, 0)) + std::ranges::count(_taken, cell - Vec2i(1, 0)) > 0) {
                continue;
            }
            _taken.insert(_taken.end(), {cell + Vec2i(1, 0), cell - Vec2i(1, 0)});
            level.CellInfos.push_back(Cell(CellType::Gate, cell, 2));
        }
        if (HasCannon()) level.CellInfos.push_back({CellType::EnemyCannon, 0, TakeFreeCell(1), {{{}, 2}}});

        for (WaveInfo& wave : level.WaveInfos) {
            wave.entrances.clear();
            for (int i = _random.Range(1, 4); i > 0; --i) wave.entrances.push_back(Entrance(RimCell(), 3, 0.1f));
        }
        return level;
    }

    /// Blocks random cells for as long as every entrance keeps a route.
    void BuildMaze() {
        // Frees the walls of the maze before and empties the list in one go, so that the new maze
        // starts from an open board.
        for (const Vec2i& cell : std::exchange(_walls, {})) MyPath::SetIndex(cell, MyPath::Free);
        for (int tries = _random.Range(10, _size.x * _size.y); tries > 0; --tries) {
            const Vec2i cell(_random.Range(1, _size.x + 1), _random.Range(1, _size.y + 1));
            if (std::ranges::count(_taken, cell) > 0 || MyPath::GetIndexValue(cell) == MyPath::Blocked) continue;
            MyPath::SetIndex(cell, MyPath::Blocked);
            if (MyPath::TryCreatePath(true)) {
                _walls.push_back(cell);
            } else {
                MyPath::SetIndex(cell, MyPath::Free);
            }
        }
        // The last cell tried may have been refused, so the routes are made again for the walls
        // that stayed before they are copied.
        ASSERT_TRUE(MyPath::TryCreatePath(true));
        _routes.clear();
        for (int i = 0; i < MyPath::PathLength(); ++i) _routes.push_back(MyPath::GetPath(i));
    }

    void MeasureStraying() {
        for (const Ref<Enemy>& enemy : EnemySpawner::enemies) {
            // A gate's copy of a launched enemy may still be on its way from the cannon to the route.
            if (HasCannon() && !enemy->gates.empty() && !enemy->_agent->IsOnSurface()) continue;
            const Vec3 position = enemy->Position();
            _furthestOffRoute = std::max(_furthestOffRoute, DistanceToRoute(position, _routes.at(enemy->pathIndex)));
            for (const Vec2i& wall : _walls) {
                const Vec3 offset = glm::abs(position - Utils::PathToWorldPoint(wall));
                // A wall reaches 1 from its centre. An offset of 0.9 and 0.3 is thus 0.1 deep, and
                // anything outside comes out negative and leaves the maximum alone.
                _deepestInWall = std::max(_deepestInWall, 1 - std::max(offset.x, offset.z));
            }
        }
    }

    Random _random{static_cast<std::uint64_t>(GetParam())};
    Vec2i _size{0};
    std::vector<Vec2i> _taken;
    std::vector<Vec2i> _walls;
    std::vector<Route> _routes;
    float _furthestOffRoute = 0;
    float _deepestInWall = 0;
};

TEST_P(Mazes, EveryEnemyKeepsToItsRouteAndArrives) {
    Load(RandomLevel());
    // Keeps the castle standing through the arrivals of fifteen waves.
    Castle::Instance->SetHealth(1'000'000);
    int arrivals = 0;
    EventsManager::OnEnemyDeadInPath.Add(&Spawner(), [&](Vec3 position, int route) {
        // Routes are stored from the castle outwards, so the front is where an enemy arrives.
        EXPECT_LT(Distance(position, Utils::PathToWorldPoint(_routes.at(route).front())), 1);
        ++arrivals;
    });

    for (int maze = 1; maze <= MazesPerLevel; ++maze) {
        SCOPED_TRACE(::testing::Message() << "maze " << maze);
        ASSERT_NO_FATAL_FAILURE(BuildMaze());
        SetStats({.Health = 100, .Speed = _random.Range(2.0f, 6.0f), .Damage = 1});
        maze % 2 == 0 ? TimeManager::SpeedUp() : TimeManager::SpeedDown();
        arrivals = 0;
        Spawner().StartWave();
        const auto isOver = [&] {
            if (Time::StepCount() % 4 == 0) MeasureStraying();
            // Wave ends add up over the level, so they match the maze number. Launched enemies are
            // asked for separately, as a wave can end without them.
            return waveEnds == maze && Launched().empty() && !EnemiesList::AnyEnemy();
        };
        ASSERT_TRUE(session.Until(isOver, 180));
        // Three come from each entrance. Gate copies and launched enemies can add to that, hence a
        // lower bound.
        EXPECT_GE(arrivals, 3 * std::ssize(_routes));
        // A gate's copy starts 0.3 to the side, which may be just off the ground.
        ASSERT_LT(_furthestOffRoute, 1);
        ASSERT_LT(_deepestInWall, 0.2f);
    }
    RecordProperty("furthest_off_route", std::to_string(_furthestOffRoute));
    RecordProperty("deepest_in_wall", std::to_string(_deepestInWall));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Mazes, ::testing::Range(0, 20));

}  // namespace
}  // namespace testing_support
