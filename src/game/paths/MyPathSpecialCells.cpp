/*
 * Holds a copy of the level's special cells and relates them to the figures standing on them and
 * to the enemy routes. `GetCellInfos` has to fill that copy before the cell queries can find
 * anything. Figures are told when they stand on a special cell and when that no longer counts,
 * while the usage checks go through the stored routes.
 */
#include "game/enemies/EnemyCanonInfoHolder.h"
#include "game/figures/Figure.h"
#include "game/levels/EnemySpawner.h"
#include "game/levels/LevelInfo.h"
#include "game/paths/MyPath.h"

namespace game {
namespace {

/// A copy, since level records are shared and `RemoveMine` must not outlast the level.
std::vector<CellInfo> cellInfos;
std::vector<Ref<Figure>> _figuresOnSpecialGrid;
const StaticReset reset(cellInfos, _figuresOnSpecialGrid);

/// A failed search stores fewer routes than the wave has entrances.
bool AnyRouteCell(const std::function<bool(Vec2i)>& test) {
    const int entrances = static_cast<int>(EnemySpawner::Instance->GetCurrentWaveInfo().entrances.size());
    for (int index = 0; index < std::min(entrances, MyPath::PathLength()); ++index) {
        if (std::ranges::any_of(MyPath::GetPath(index), test)) return true;
    }
    return false;
}

bool IsRouteUnderFire() {
    return AnyRouteCell([](Vec2i cell) { return EnemyCanonInfoHolder::Instance->CanShoot(cell); });
}

int CountOnRoutes(CellType kind) {
    return static_cast<int>(std::ranges::count_if(cellInfos, [kind](const CellInfo& info) {
        return info.CellType == kind && AnyRouteCell([&info](Vec2i cell) { return cell == info.pos; });
    }));
}

}  // namespace

void MyPath::GetCellInfos() {
    cellInfos = EnemySpawner::GetCellInfos();
}

void MyPath::ClearSpecialCells() {
    _figuresOnSpecialGrid.clear();
}

void MyPath::CheckIsFiguresOnSpecialCells() {
    // Remembered figures are reset before the cells are gone through again, so one that has not
    // moved gets `OnUsualCell` and then `OnSpecialCell`.
    for (const Ref<Figure>& figure : std::exchange(_figuresOnSpecialGrid, {})) {
        if (figure) figure->OnUsualCell();
    }
    for (const CellInfo& info : cellInfos) {
        const CellType kind = info.CellType;
        if (kind == CellType::SlowDown || kind == CellType::Gate || kind == CellType::Mine) continue;
        const Ref<Figure> figure = _figuresOnGrid[info.pos];
        // A figure over several special cells is told once, with the kind that comes first in the
        // list.
        if (!figure || std::count(_figuresOnSpecialGrid.begin(), _figuresOnSpecialGrid.end(), figure) > 0) continue;
        _figuresOnSpecialGrid.push_back(figure);
        figure->OnSpecialCell(kind);
    }
}

int MyPath::MechanicUsage(CellType kind) {
    return static_cast<int>(std::ranges::count(cellInfos, kind, &CellInfo::CellType));
}

bool MyPath::IsMechanicUsed(CellType kind) {
    // An enemy cannon counts by its reach, not by its own cell: one route cell it can shoot at is
    // enough.
    if (kind == CellType::EnemyCannon) return IsRouteUnderFire();
    return !IsCanonBooster(kind) && CountOnRoutes(kind) > 0;
}

bool MyPath::IsMechanicUsed(CellType kind, int count) {
    if (kind == CellType::EnemyCannon) return IsRouteUnderFire();
    return !IsCanonBooster(kind) && CountOnRoutes(kind) == count;
}

bool MyPath::IsCanonBooster(CellType kind) {
    return kind == CellType::Fire || kind == CellType::Freeze || kind == CellType::Poison;
}

std::vector<Vec2i> MyPath::GetMines() {
    std::vector<Vec2i> cells;
    for (const CellInfo& info : cellInfos) {
        if (info.CellType == CellType::Mine) cells.push_back(info.pos);
    }
    return cells;
}

void MyPath::RemoveMine(Vec2i cell) {
    // Takes the first record at this cell whatever its kind; a cell without a record changes
    // nothing.
    const auto found = std::ranges::find(cellInfos, cell, &CellInfo::pos);
    if (found != cellInfos.end()) cellInfos.erase(found);
}

}  // namespace game
