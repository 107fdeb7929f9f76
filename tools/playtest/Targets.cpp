/*
 * Turns target texts into figures and screen points by reading the running game, so an answer
 * holds only until the game moves on. TargetPoint tries pixels and cells first, then a figure in a
 * slot, then a control's name, and throws when none fits. FilledSlots gives the slot numbers their
 * meaning, and both TargetFigure and FiguresInPlay build on it.
 */
#include "playtest/Targets.h"

#include <cstdio>

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasInput.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "playtest/FigureTargets.h"
#include "playtest/GameState.h"

namespace playtest {
namespace {

using namespace game;

/// The numbers of a target such as "cell:3,4", when it is of that kind.
std::optional<Vec2i> Numbers(std::string_view target, std::string_view kind, int count) {
    // An empty result tells the caller to try the next kind, while a text of this kind with the
    // wrong count of numbers throws.
    if (!target.starts_with(kind)) return std::nullopt;
    Vec2i numbers;
    const std::string rest(target.substr(kind.size()));
    // "slot:2" reads one number and leaves y alone; "cell:3" reads one where two are due, and
    // throws. Six characters at most keep each number within an int.
    if (std::sscanf(rest.c_str(), "%6d,%6d", &numbers.x, &numbers.y) != count) {
        throw std::runtime_error("cannot read the target " + std::string(target));
    }
    return numbers;
}

}  // namespace

std::vector<Ref<TableSensor>> FilledSlots() {
    const TableController& table = *TableController::Instance;
    TableController::Slots slots = table.AllSensors();
    slots.insert(slots.end(), table._rewardedSpawnPoints.begin(), table._rewardedSpawnPoints.end());
    // Slots are numbered after this filter, so the numbers shift when a figure leaves the table.
    std::erase_if(slots, [](Ref<TableSensor> slot) { return slot->IsEmpty || !slot->GetFigure() || !slot->IsOpen(); });
    // Slots at the same x keep their order, the table's own before the rewarded ones.
    std::ranges::stable_sort(slots, {}, [](Ref<TableSensor> slot) { return slot->GetObject().Position().x; });
    return slots;
}

std::vector<Ref<Figure>> FiguresInPlay() {
    std::vector<Ref<Figure>> figures;
    // This check has to come first, as FilledSlots dereferences the table's instance.
    if (!IsInLevel()) return figures;
    for (const FigureAreaInfo& placed : MyPath::GetFigures()) {
        if (placed.Figure) figures.push_back(placed.Figure);
    }
    for (const Ref<TableSensor>& slot : FilledSlots()) figures.push_back(slot->GetFigure());
    return figures;
}

std::optional<Vec2> ControlPoint(std::string_view name) {
    for (const TappableButton& control : canvas::TappableButtons()) {
        if (control.name == name) return control.point;
    }
    return std::nullopt;
}

Ref<Figure> TargetFigure(std::string_view target) {
    if (const auto slot = Numbers(target, "slot:", 1)) {
        const auto slots = FilledSlots();
        return slot->x >= 0 && slot->x < std::ssize(slots) ? slots[slot->x]->GetFigure() : nullptr;
    }
    const auto cell = Numbers(target, "cell:", 2);
    // The grid is indexed only after the bounds check. A text of neither kind ends here too, and
    // gives an empty figure.
    return cell && MyPath::IsInsideGrid(*cell) ? MyPath::_figuresOnGrid[*cell] : nullptr;
}

Vec2 TargetPoint(std::string_view target, Ref<Figure> inHand) {
    if (const auto pixel = Numbers(target, "px:", 2)) return *pixel;
    if (const auto cell = Numbers(target, "cell:", 2)) {
        if (inHand) return DropPoint(*inHand, *cell);
        constexpr float BrickTop = 1;
        return Camera::Main()->WorldToScreenPoint(Utils::PathToWorldPoint(*cell) + Up * BrickTop);
    }
    // Cells have returned above, so only a slot can give a figure here; an unfilled one goes on to
    // the controls and then to the throw.
    if (const Ref<Figure> figure = TargetFigure(target)) return GrabPoint(*figure);
    if (const auto point = ControlPoint(target)) return *point;
    throw std::runtime_error(std::string(target) + " is not there to be touched");
}

}  // namespace playtest
