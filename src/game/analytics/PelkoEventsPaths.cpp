/*
 * Measures the maze and scores it against the references in `InfoHolder`. Lengths come from
 * `PreparePaths`, which refreshes `Paths`; damage comes from walking each route in unit steps
 * through `_recorded` and adding up the cannons that can fire at each point. `EnemyDead` reads the
 * routes last stored in `Paths` to tell how far an enemy came, and `WaveStarted` sets those marks
 * back to zero. Ratios are 0 where no reference exists.
 */
#include <charconv>
#include <sstream>

#include "game/analytics/PelkoEvents.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/flow/GameManager.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/towers/Cannon.h"
#include "services/pools/TempList.h"

namespace game {
namespace {

/// The nearest entry where the index is out of range. The list is not empty.
const auto& Nearest(const auto& list, int index) {
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

// Turns the wave number into an index. At wave 3 the current wave is index 2 and the last one
// index 1; at wave 1 the last one is -1, which `Nearest` turns into 0.
int StepWaveIndex(bool isLast) {
    return EnemySpawner::CurrrentWave() - (isLast ? 2 : 1);
}

int PathCount(bool isLast) {
    const WaveInfo& wave = Nearest(EnemySpawner::CurrentLevel().WaveInfos, StepWaveIndex(isLast));
    return static_cast<int>(wave.entrances.size());
}

/// The route without its lead-in point; nothing for one that is missing or cut.
std::span<const Vec2i> CellsOf(int index) {
    if (!MyPath::HasRoute(index)) return {};
    const Route& route = MyPath::GetPath(index);
    // Routes run from the castle outwards, so the lead-in point is the final element. The span
    // borrows the route's storage and is for immediate use.
    return {route.data(), route.size() - 1};
}

// Not capped at 100: 30 against a reference of 24 gives 125.
int Percent(float value, float reference) {
    return value > 0 && reference > 0 ? RoundToInt(value / reference * 100) : 0;
}

std::string_view Trimmed(std::string_view text) {
    // The carriage return is included so that lines with Windows endings parse too.
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be consumed: "24.5" is a number, "24.5x" is not.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

PathNormalLength ParseWaves(const std::string& text) {
    PathNormalLength level;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ';');) {
        // A closing semicolon or a doubled one adds no wave.
        if (Trimmed(part).empty()) continue;
        // `value()` throws on a part that is not a number, which ends `ParseFromClipboard` before
        // it replaces the references. `Damages` keeps its default of one 0, so damage ratios
        // against such a wave are 0.
        level.Waves.push_back(PathNormalForWave{.Lengths = {ParseNumber<float>(part).value()}});
    }
    return level;
}

}  // namespace

void PelkoEvents::GetPaths(bool isLast, const PathsAction& action) {
    PreparePaths(PathCount(isLast));
    TempList<float> lengths;
    std::vector<int> rounded;
    for (const PathsCollection& path : Paths) {
        // The unrounded length goes into the ratio, so that rounding happens once. Any point would
        // do, as they all carry the route's length.
        lengths.Add(path.Points.front().Length);
        rounded.push_back(RoundToInt(path.Points.front().Length));
    }
    action(rounded, GetPathRatios(isLast, {lengths.begin(), lengths.end()}));
}

void PelkoEvents::PreparePaths(int count) {
    // With an unchanged count the old entries stay, so a route whose measurement throws keeps its
    // previous figures.
    if (std::ssize(Paths) != count) Paths.assign(count, {});
    for (int i = 0; i < count; ++i) {
        // Caught inside the loop so that one failing route does not keep the others from being
        // measured.
        try {
            Paths[i] = PathsCollection::Along(CellsOf(i));
        } catch (const std::exception& error) {
            log::Error(
                "Encountered error on gathering gameplay data. Something went wrong on getting {} nth path in {} "
                "level. Exception is logged next",
                i, GameManager::Level);
            log::Error("{}", error.what());
        }
    }
}

// Null if the level has no record or the chosen wave slot is empty; a filled neighbour is not
// looked for. The pointer leads into `InfoHolder` and does not outlive a change of its records.
const PathNormalForWave* PelkoEvents::GetWavePathTarget(bool isLast) const {
    const int record = EnemySpawner::Instance->GetCurrentLevel();
    if (record < 0 || record >= std::ssize(InfoHolder.Lengths)) return nullptr;
    const auto& waves = InfoHolder.Lengths[record].Waves;
    if (waves.empty()) return nullptr;
    // Has to be a reference: the address of a copy would dangle after the return.
    const std::optional<PathNormalForWave>& target = Nearest(waves, StepWaveIndex(isLast));
    return target && !target->Lengths.empty() ? &*target : nullptr;
}

std::vector<int> PelkoEvents::GetPathRatios(bool isLast, std::span<const float> lengths) const {
    std::vector<int> ratios(lengths.size());
    const PathNormalForWave* target = GetWavePathTarget(isLast);
    if (!target) return ratios;
    for (int i = 0; i < std::ssize(ratios); ++i) ratios[i] = Percent(lengths[i], Nearest(target->Lengths, i));
    return ratios;
}

std::vector<int> PelkoEvents::CalculateTotalPathDamage(bool nextStep) {
    std::vector<int> damages(PathCount(nextStep));
    for (int i = 0; i < std::ssize(damages); ++i) damages[i] = PlacePoints(i);
    return damages;
}

// `_recorded` is shared scratch space, refilled for each route, so the points must be placed
// before the damage is added up.
int PelkoEvents::PlacePoints(int index) {
    PopulateRecordedPoints(CellsOf(index));
    return CalculateDamage();
}

void PelkoEvents::PopulateRecordedPoints(std::span<const Vec2i> cells) {
    _recorded.clear();
    if (cells.empty()) return;
    Vec3 walker = Utils::PathToWorldPoint(cells.front());
    for (const Vec2i& cell : cells.subspan(1)) {
        const Vec3 goal = Utils::PathToWorldPoint(cell);
        do {
            const Vec3 way = goal - walker;
            // Landing exactly on a goal within one unit ends the loop and avoids dividing by a
            // zero length. A goal 2.5 units away records points at 1, 2 and 2.5; the starting
            // point itself is not recorded.
            walker = glm::dot(way, way) <= 1 ? goal : walker + way / glm::length(way);
            _recorded.push_back(walker);
        } while (glm::distance(walker, goal) >= 0.1f);
    }
}

int PelkoEvents::CalculateDamage() const {
    std::vector<Ref<Cannon>> cannons;
    for (const FigureAreaInfo& placed : MyPath::GetFigures()) {
        if (placed.Figure && placed.Figure->Cannon()) cannons.push_back(placed.Figure->Cannon());
    }
    float sum = 0;
    for (const Vec3& point : _recorded) {
        for (const Ref<Cannon>& cannon : cannons) {
            if (!cannon->CanFire(point)) continue;
            // An attack rate of 2, damage 5 and 3 projectiles add 30 at a point, so a cannon that
            // can fire at four points adds 120.
            sum += cannon->GetAttackRate() * cannon->GetCurrentDamage() * static_cast<float>(cannon->ProjectileCount());
        }
    }
    return RoundToInt(sum);
}

std::vector<int> PelkoEvents::CalculateTotalPathDamageRatio(int pathsCount, bool isLast,
                                                            const std::vector<int>& damages) const {
    std::vector<int> ratios(damages.size());
    const PathNormalForWave* target = GetWavePathTarget(isLast);
    if (!target || target->Damages.empty()) return ratios;
    // The result is as long as `damages`; entries from `pathsCount` on stay 0.
    for (int i = 0; i < pathsCount && i < std::ssize(ratios); ++i) {
        ratios[i] = Percent(static_cast<float>(damages[i]), static_cast<float>(Nearest(target->Damages, i)));
    }
    return ratios;
}

void PelkoEvents::WaveStarted() {
    _maxEnemyDistance.clear();
    for (int i = 0; i < PathCount(false); ++i) _maxEnemyDistance[i] = 0;
}

void PelkoEvents::EnemyDead(Vec3 position, int pathIndex) {
    const auto furthest = _maxEnemyDistance.find(pathIndex);
    // The map lookup also rejects negative indexes before `Paths` is accessed.
    if (furthest == _maxEnemyDistance.end() || pathIndex >= std::ssize(Paths)) return;
    // Progress counts from the castle, hence the subtraction: a death 6 units from it on a route
    // of 24 gives 0.75.
    const float reached = 1 - Paths[pathIndex].GetNearest(position).Progress();
    // Ties count and raise the event again. On a route of length 0 the value is not a number, the
    // comparison fails and the mark stays.
    if (furthest->second <= reached) {
        furthest->second = reached;
        OnEnemyPathChanged.Invoke();
    }
}

int PelkoEvents::GetEnemyMaxDistance(int index) const {
    const auto furthest = _maxEnemyDistance.find(index);
    return furthest == _maxEnemyDistance.end() ? 0 : RoundToInt(furthest->second * 100);
}

void PelkoEvents::ParseFromClipboard(const std::string& clipboard) {
    std::vector<PathNormalLength> levels;
    std::istringstream lines(clipboard);
    for (std::string line; std::getline(lines, line);) {
        // Without a colon `number` is the whole line, which the next check rejects; so is an empty
        // line.
        const std::string number = line.substr(0, line.find(':'));
        if (number != line && ParseNumber<int>(number)) {
            // The number only qualifies the line; the record's index is its order among the
            // accepted lines. "7: 20; 24.5" passes on " 20; 24.5", which becomes two waves.
            levels.push_back(ParseWaves(line.substr(number.size() + 1)));
        } else {
            log::Error("Couldn't parse '{}', line: '{}'", number, line);
        }
    }
    InfoHolder.SetLength(std::move(levels));
}

}  // namespace game
