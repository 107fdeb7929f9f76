/*
 * Checks a level record and returns its faults as a list, each with the file, the field's path and
 * a reason. A checker made for one run holds the record and collects the faults, going from the
 * board's size through the record's own fields to routes tried on a `LevelMap`. Later steps lean
 * on earlier ones: a bad size ends the run, and routes are tried only on a record that has no
 * faults so far. `ScheduleSeconds` turns an entrance's groups into the time of its last enemy,
 * which the wave checks compare between entrances.
 */
#include "game/levels/LevelRules.h"

#include "game/levels/LevelMap.h"
#include "game/paths/PathDrawer.h"

namespace game::LevelRules {
namespace {

// Compared with the number of entries in a figure set, repeats included. The text in
// `CheckFigures` spells the number out, so the two change together.
constexpr int SlotsOnTable = 3;
/// In cells: an enemy cannon wakes for enemies within 5.2 world units.
constexpr float EnemyCannonReach = 2.6f;

bool Contains(const std::vector<Vec2i>& cells, Vec2i cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// False for a value that is not a number, as well as for one out of range.
template <class Number>
bool IsWithin(Number value, Number least, Number most) {
    return value >= least && value <= most;
}

template <class Number>
std::string FromTo(Number least, Number most) {
    return fmt::format("must be from {} to {}", least, most);
}

template <class Number>
std::string AtMost(Number most) {
    return fmt::format("must be at most {}", most);
}

// Tests the same bounds as `CheckGroups`, which names the faulty field; this one only tells
// whether the group's schedule can be worked out. The two must agree, or a schedule is computed
// from numbers that are refused elsewhere.
bool IsInRange(const EnemySpawnInfo& group) {
    return IsWithin(group.SpawnRate, 0.0f, MostSecondsBetweenEnemies) &&
           IsWithin(group.DelayBeforeNext, 0.0f, MostSecondsBeforeNext) &&
           std::ranges::all_of(group.EnemyInfos, [](const EnemyTypeAndAmountInfo& enemies) {
               return IsWithin(enemies.Amount, 0, MostEnemiesInWave);
           });
}

/// Wider than an int, so that a sum of wrong amounts cannot overflow before it is refused.
std::int64_t EnemiesIn(const WaveInfo& wave) {
    std::int64_t enemies = 0;
    for (const Entrances& entrance : wave.entrances) {
        for (const EnemySpawnInfo& group : entrance.SpawnInfos) {
            for (const EnemyTypeAndAmountInfo& entry : group.EnemyInfos) enemies += entry.Amount;
        }
    }
    return enemies;
}

// Serves the order check in `CheckSpecialCells`: a kind added here must then be listed ahead of
// the others.
bool ChargesCannons(const CellInfo& cell) {
    return cell.CellType == CellType::Fire || cell.CellType == CellType::Freeze || cell.CellType == CellType::Poison;
}

/// Calls `visit` with each item and its field's name, such as "Obstacles[2]".
template <class T, class Visit>
void ForEach(const std::vector<T>& items, const std::string& field, Visit visit) {
    // Goes in index order and passes the element itself, not a copy: `CheckBoard` counts its waves
    // by that order, and `CheckWaves` compares addresses. Nested calls build names such as
    // "WaveInfos[0].entrances[1].StartIndex".
    for (std::size_t i = 0; i < items.size(); ++i) visit(items[i], fmt::format("{}[{}]", field, i));
}

// Keeps references to the record and the file name, so both must outlive it. The fault list is
// never emptied, so an object serves for one run.
class Checker {
public:
    Checker(const LevelInfo& level, const std::string& file) : _level(level), _file(file) {}

    std::vector<AssetError> Run() {
        CheckSize();
        // Whether a cell lies on the board depends on this size, so with a bad one the later
        // checks would add misleading faults.
        if (!_faults.empty()) return _faults;
        Require(!_level.IsHardLevel || !_level.IsBonusLevel, "IsBonusLevel", "a hard level cannot be a bonus level");
        CheckCoins();
        CheckCastleAndObstacles();
        CheckSpecialCells();
        CheckFigures();
        CheckWaves();
        // `CheckBoard` takes the front entrance of each wave, and `Grid` throws for a cell outside
        // it, so the record must have passed the checks above.
        if (_faults.empty()) CheckBoard();
        return _faults;
    }

private:
    // Records the fault and carries on; a caller that cannot continue has to return by itself. The
    // texts are built before the call, even when the rule holds.
    void Require(bool holds, const std::string& field, const std::string& reason) {
        if (!holds) _faults.emplace_back(_file, field, reason);
    }

    void CheckSize() {
        const Vec2 size = _level.GridSize;
        // Comparing with the floor refuses 7.5, and also a value that is not a number, since that
        // equals nothing.
        Require(size == glm::floor(size) && size.x >= 2 && size.y >= 2 && size.x <= LargestBoard.x &&
                    size.y <= LargestBoard.y,
                "GridSize", fmt::format("must be whole numbers from 2 x 2 to {} x {}", LargestBoard.x, LargestBoard.y));
    }

    void CheckCoins() {
        Require(IsWithin(_level.WinCoinsAmount, 0, MostCoins), "WinCoinsAmount", FromTo(0, MostCoins));
        Require(IsWithin(_level.LoseCoinsAmount, 0, MostCoins), "LoseCoinsAmount", FromTo(0, MostCoins));
    }

    void CheckCastleAndObstacles() {
        const Vec2i aim = _level.AimIndex;
        // `aim + 1` adds one to both coordinates: for (3, 4) the opposite corner is (4, 5). When
        // both corners lie on the board, so do the other two cells.
        Require(LevelMap::IsOnBoard(_level, aim) && LevelMap::IsOnBoard(_level, aim + 1), "AimIndex",
                "the castle's 2 x 2 cells must lie on the board");
        std::vector<Vec2i> seen;
        ForEach(_level.Obstacles, "Obstacles",
                [&](Vec2i cell, const std::string& field) { CheckPlace(cell, field, seen); });
    }

    // `taken` holds the cells placed so far and gains this one, so a repeat is reported at its
    // later entry. A cell off the board gets that one fault and is not added.
    void CheckPlace(Vec2i cell, const std::string& field, std::vector<Vec2i>& taken) {
        if (!LevelMap::IsOnBoard(_level, cell)) return Require(false, field, "lies off the board");
        // When the castle's first cell is off the board, `CheckCastleAndObstacles` has already
        // reported it, and overlap with the castle is not tested.
        Require(!LevelMap::IsOnBoard(_level, _level.AimIndex) || !LevelMap::IsCastle(_level, cell), field,
                "lies under the castle");
        Require(!Contains(taken, cell), field, "the cell is already taken");
        taken.push_back(cell);
    }

    void CheckSpecialCells() {
        // Starting from the obstacles keeps a special cell from sharing its place with one of
        // them, as well as with another special cell.
        std::vector<Vec2i> taken = _level.Obstacles;
        ForEach(_level.CellInfos, "CellInfos", [&](const CellInfo& cell, const std::string& field) {
            CheckPlace(cell.pos, field + ".pos", taken);
            if (cell.CellType == CellType::Gate) CheckGate(cell, field);
            if (cell.CellType == CellType::EnemyCannon) CheckEnemyCannon(cell, field);
        });
        // Holds when no fire, freeze or poison cell comes after another kind: Fire, Gate, Poison
        // fails. An empty list passes.
        Require(std::ranges::is_partitioned(_level.CellInfos, ChargesCannons), "CellInfos",
                "fire, freeze and poison cells must be listed first");
        const auto portals = std::ranges::count(_level.CellInfos, CellType::Portal, &CellInfo::CellType);
        Require(portals == 0 || portals == 2, "CellInfos", "a level has no portals or exactly two");
    }

    void CheckGate(const CellInfo& gate, const std::string& field) {
        const float amount = gate.amountGate;
        // 1.5 and -2 pass; 0, 0.5, 1 and -1.5 are refused.
        Require(amount > 1 || (amount < 0 && amount == std::floor(amount)), field + ".amountGate",
                "must be above 1 or a negative whole number");
    }

    void CheckEnemyCannon(const CellInfo& cannon, const std::string& field) {
        Require(!cannon.enemyInfos.empty(), field + ".enemyInfos", "an enemy cannon needs something to launch");
        ForEach(cannon.enemyInfos, field + ".enemyInfos", [&](const EnemyCannonInfo& load, const std::string& entry) {
            Require(load.EnemyAmount > 0, entry + ".EnemyAmount", "must be above 0");
            Require(load.EnemyAmount <= MostEnemiesInCannon, entry + ".EnemyAmount", AtMost(MostEnemiesInCannon));
        });
    }

    void CheckFigures() {
        Require(!_level.FiguresPool.empty(), "FiguresPool", "must not be empty");
        Require(!_level.Figures.empty(), "Figures", "needs at least one set");
        ForEach(_level.Figures, "Figures", [&](const FigureContainer& set, const std::string& field) {
            Require(std::ssize(set.figuresType) >= SlotsOnTable, field + ".figuresType", "needs at least three kinds");
        });
    }

    void CheckWaves() {
        Require(!_level.WaveInfos.empty(), "WaveInfos", "needs at least one wave");
        Require(std::ssize(_level.WaveInfos) <= PathDrawer::MaxWaves, "WaveInfos",
                fmt::format("at most {} waves", PathDrawer::MaxWaves));
        // Rim cells of the waves so far, each listed once however many waves reuse it.
        std::vector<Vec2i> knownOnRim;
        ForEach(_level.WaveInfos, "WaveInfos", [&](const WaveInfo& wave, const std::string& field) {
            Require(wave.CoinsAmount >= 0, field + ".CoinsAmount", "must not be negative");
            const std::size_t faultsBefore = _faults.size();
            CheckEntrances(wave.entrances, field + ".entrances");
            // The total is only checked when the entrances brought no new fault, so an amount
            // already refused is not reported again as an oversized wave.
            if (_faults.size() == faultsBefore) CheckWaveSize(wave, field);
            const std::size_t knownBefore = knownOnRim.size();
            for (const Entrances& entrance : wave.entrances) {
                const Vec2i cell = entrance.StartIndex;
                if (LevelMap::IsOnRim(_level, cell) && !Contains(knownOnRim, cell)) knownOnRim.push_back(cell);
            }
            // The first wave is recognised by its address and is exempt. If it has two rim
            // entrances, the second wave may bring the count to 3 but not to 4; coming back to a
            // known entrance adds nothing.
            Require(&wave == &_level.WaveInfos.front() || knownOnRim.size() <= knownBefore + 1, field + ".entrances",
                    "a wave adds at most one new entrance on the rim");
        });
    }

    void CheckEntrances(const std::vector<Entrances>& entrances, const std::string& field) {
        // Returns at once because `front` below needs an entrance.
        if (entrances.empty()) return Require(false, field, "a wave needs an entrance");
        Require(std::ssize(entrances) <= PathDrawer::MaxRoutes, field,
                fmt::format("at most {} entrances", PathDrawer::MaxRoutes));
        const Entrances& first = entrances.front();
        // A schedule only means something once every group's numbers are in range.
        const bool timed = std::ranges::all_of(
            entrances, [](const Entrances& entrance) { return std::ranges::all_of(entrance.SpawnInfos, IsInRange); });
        // With numbers out of range this is 0, so the limit below passes and `CheckGroups` reports
        // the actual cause.
        const float firstSeconds = timed ? ScheduleSeconds(first) : 0;
        Require(firstSeconds <= MostScheduleSeconds, field + "[0].SpawnInfos",
                fmt::format("sends its last enemy after {:.0f} s; at most {} s", firstSeconds, MostScheduleSeconds));
        ForEach(entrances, field, [&](const Entrances& entrance, const std::string& name) {
            const bool inside = LevelMap::IsOnBoard(_level, entrance.StartIndex);
            Require(inside || LevelMap::IsOnRim(_level, entrance.StartIndex), name + ".StartIndex",
                    "must lie on the board or its rim, and not on a corner of the rim");
            Require(inside == LevelMap::IsOnBoard(_level, first.StartIndex), name + ".StartIndex",
                    "a wave's entrances are all on the rim or all inside");
            // The small margin absorbs float rounding between schedules that are equal but summed
            // in different steps.
            Require(!timed || ScheduleSeconds(entrance) <= firstSeconds + 0.001f, name + ".SpawnInfos",
                    "lasts longer than the first entrance, whose schedule decides when the wave can end");
            CheckGroups(entrance.SpawnInfos, name + ".SpawnInfos");
        });
    }

    void CheckGroups(const std::vector<EnemySpawnInfo>& groups, const std::string& field) {
        ForEach(groups, field, [&](const EnemySpawnInfo& group, const std::string& name) {
            Require(group.SpawnRate >= 0, name + ".SpawnRate", "must not be negative");
            Require(group.SpawnRate <= MostSecondsBetweenEnemies, name + ".SpawnRate",
                    AtMost(MostSecondsBetweenEnemies));
            Require(group.DelayBeforeNext >= 0, name + ".DelayBeforeNext", "must not be negative");
            Require(group.DelayBeforeNext <= MostSecondsBeforeNext, name + ".DelayBeforeNext",
                    AtMost(MostSecondsBeforeNext));
            ForEach(group.EnemyInfos, name + ".EnemyInfos", [&](const auto& enemies, const std::string& entry) {
                Require(enemies.Amount >= 0, entry + ".Amount", "must not be negative");
                Require(enemies.Amount <= MostEnemiesInWave, entry + ".Amount", AtMost(MostEnemiesInWave));
            });
        });
    }

    void CheckWaveSize(const WaveInfo& wave, const std::string& field) {
        const std::int64_t enemies = EnemiesIn(wave);
        Require(enemies <= MostEnemiesInWave, field,
                fmt::format("sends {} enemies; at most {}", enemies, MostEnemiesInWave));
    }

    void CheckBoard() {
        // Joins the routes from each wave's first entrance. An enemy cannon has to be near a cell
        // of just one of them.
        std::vector<Vec2i> firstRoutes;
        int waveIndex = 0;
        ForEach(_level.WaveInfos, "WaveInfos", [&](const WaveInfo& wave, const std::string& field) {
            const LevelMap map(_level, waveIndex++);
            ForEach(wave.entrances, field + ".entrances", [&](const Entrances& entrance, const std::string& name) {
                CheckRoute(map, entrance.StartIndex, name + ".StartIndex");
            });
            std::ranges::copy(map.RouteFrom(wave.entrances.front().StartIndex), std::back_inserter(firstRoutes));
        });
        // Special cells are judged on the board of wave 0, the default.
        const LevelMap map(_level);
        ForEach(_level.CellInfos, "CellInfos", [&](const CellInfo& cell, const std::string& field) {
            CheckSurroundings(map, cell, firstRoutes, field + ".pos");
        });
    }

    void CheckRoute(const LevelMap& map, Vec2i entrance, const std::string& field) {
        // An occupied cell gets this fault alone; no route is tried from it.
        if (LevelMap::IsOnBoard(_level, entrance) &&
            (map.IsBlocked(entrance) || LevelMap::IsCastle(_level, entrance))) {
            return Require(false, field, "the cell is already taken");
        }
        Require(!map.RouteFrom(entrance).empty(), field, "has no route to the castle");
        for (const CellInfo& cell : _level.CellInfos) {
            if (cell.CellType != CellType::Portal) continue;
            Require(cell.pos != entrance, field, "lies on a portal");
            Require(cell.pos != map.LeadInOf(entrance), field, "its lead-in lands on a portal");
        }
    }

    void CheckSurroundings(const LevelMap& map, const CellInfo& cell, const std::vector<Vec2i>& firstRoutes,
                           const std::string& field) {
        if (cell.CellType == CellType::EnemyCannon) {
            // Distance is taken between cells: an offset of (1, 2) is about 2.24 and in reach,
            // while (2, 2) is about 2.83 and too far.
            const auto inReach = [&](Vec2i step) { return glm::length(Vec2(step - cell.pos)) <= EnemyCannonReach; };
            // Has to return before the blocked test below, because the map counts an enemy
            // cannon's own cell as blocked.
            return Require(std::ranges::any_of(firstRoutes, inReach), field,
                           "an enemy cannon must stand beside the first route");
        }
        Require(!map.IsBlocked(cell.pos), field, "is blocked by a gate's flank");
        if (cell.CellType == CellType::Gate) {
            // A gate at (4, 6) has its flanks at (3, 6) and (5, 6), and neither may be a castle
            // cell.
            Require(!LevelMap::IsCastle(_level, cell.pos + Vec2i(1, 0)) &&
                        !LevelMap::IsCastle(_level, cell.pos - Vec2i(1, 0)),
                    field, "the gate's flank lies under the castle");
        }
    }

    const LevelInfo& _level;
    const std::string& _file;
    std::vector<AssetError> _faults;
};

}  // namespace

std::vector<AssetError> Faults(const LevelInfo& level, const std::string& file) {
    return Checker(level, file).Run();
}

// Each enemy moves the clock on by one `SpawnRate`, so the last one left a rate before the clock's
// reading. Take 3 enemies at rate 2 with a delay of 5: they leave at 0, 2 and 4, and the clock
// ends at 11. Two more at rate 1 leave at 11 and 12, so the result is 12.
float ScheduleSeconds(const Entrances& entrance) {
    float clock = 0;
    float lastEnemy = 0;
    for (const EnemySpawnInfo& group : entrance.SpawnInfos) {
        for (const EnemyTypeAndAmountInfo& enemies : group.EnemyInfos) {
            clock += static_cast<float>(enemies.Amount) * group.SpawnRate;
            // An entry of 0 enemies leaves the result alone, and a delay after the last enemy
            // never counts. Without enemies the result is 0.
            if (enemies.Amount > 0) lastEnemy = clock - group.SpawnRate;
        }
        clock += group.DelayBeforeNext;
    }
    return lastEnemy;
}

}  // namespace game::LevelRules
