/*
 * Builds lists of mechanic names in one shared walk, `List`, steered by two arguments: whether
 * placed figures are looked at, and a callback that says how often a kind is named. Names found
 * under figures come first, then the cell kinds in numeric order. An exception during the walk
 * discards the names gathered so far.
 */
#include "game/analytics/MechanicsCalculator.h"

#include "engine/core/Errors.h"
#include "game/board/CellType.h"
#include "game/figures/Figure.h"
#include "game/paths/MyPath.h"

namespace game {
namespace {

using Names = MechanicsCalculator::Names;
// The position in this table doubles as the numeric value of the kind, in both directions.
constexpr auto KindNames = NamesOf(CellType{});

/// The kinds that work through a figure standing on them, rather than through the route.
bool ArmsCannons(CellType kind) {
    return kind == CellType::Fire || kind == CellType::Freeze || kind == CellType::Poison;
}

int CellCount(CellType kind) {
    return kind == CellType::Portal ? 0 : MyPath::MechanicUsage(kind);
}

/// The kinds under the figures, if asked for, then each kind as often as `count` says.
Names List(bool withFigures, int (*count)(CellType)) {
    Names names;
    const bool listed = Guarded({"listing the mechanics"}, [&] {
        for (const FigureAreaInfo& placed : withFigures ? MyPath::GetFigures() : std::vector<FigureAreaInfo>()) {
            if (!placed.Figure || !placed.Figure->HasSpecialCell() || !ArmsCannons(placed.Figure->CellType())) continue;
            names.emplace_back(KindNames.at(static_cast<int>(placed.Figure->CellType())));
        }
        for (std::size_t kind = 0; kind < KindNames.size(); ++kind) {
            names.insert(names.end(), count(static_cast<CellType>(kind)), std::string(KindNames[kind]));
        }
    });
    return listed ? names : Names();
}

}  // namespace

Names MechanicsCalculator::GetActiveMechanicsDistinct() {
    // Kinds that arm cannons yield 0 here because `List` has already named them from the figures.
    const auto isUsed = [](CellType kind) -> int {
        return !ArmsCannons(kind) && MyPath::HasMechanic(kind) && MyPath::IsMechanicUsed(kind);
    };
    Names distinct;
    // Two figures on Fire cells give two entries in the list but one here; the first occurrence
    // keeps its place.
    for (const std::string& name : List(true, isUsed)) {
        if (std::ranges::find(distinct, name) == distinct.end()) distinct.push_back(name);
    }
    return distinct;
}

Names MechanicsCalculator::GetActiveMechanics() {
    return List(true, [](CellType kind) {
        // Three crossed mines give three entries; if the routes miss one of them, the result is
        // none, not two.
        const int cells = ArmsCannons(kind) ? 0 : CellCount(kind);
        return cells > 0 && MyPath::IsMechanicUsed(kind, cells) ? cells : 0;
    });
}

Names MechanicsCalculator::GetAllMechanicsDistinct() {
    return List(false, [](CellType kind) -> int { return MyPath::HasMechanic(kind); });
}

Names MechanicsCalculator::GetAllMechanics() {
    return List(false, CellCount);
}

}  // namespace game
