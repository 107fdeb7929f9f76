/*
 * Cross-checks the separate records that the game keeps of its figures: the grid, the slots, the
 * next item and the scene itself. `FindDisorder` first asks of each placed figure and each slot
 * whether the two sides of the record agree. It then walks the scene for figures that the records
 * have missed or hold twice. The helpers return an empty text when all is well, and stop at the
 * first fault, so one figure does not fill the report with consequences of the same mistake.
 */
#include "playtest/Disorder.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneTree.h"
#include "game/board/Utils.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/flow/GameManager.h"
#include "game/flow/MoneyData.h"
#include "game/paths/MyPath.h"
#include "game/table/CoinSensor.h"
#include "game/table/NextItemHolder.h"
#include "game/table/RVSensor.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "playtest/Targets.h"

namespace playtest {
namespace {

using namespace game;

/// Each of these gives the first thing that is wrong, or nothing.
std::string_view BoardFault(const FigureAreaInfo& placed) {
    const Figure& figure = *placed.Figure;
    if (figure.IsOnTable) return "is on the grid and on the table";
    if (!figure.IsUnlocked()) return "stands on the board unpaid";
    for (int k = 0; k < std::ssize(*placed.Area); ++k) {
        const Vec2i cell = placed.StartIndex + placed.Area->at(k);
        // Has to precede the lookup below, which is meant for cells of the grid only.
        if (!MyPath::IsInsideGrid(cell)) return "reaches off the board";
        // The grid names one figure for a cell. Where two figures cover it, at least one of them
        // finds the other's name here.
        if (MyPath::_figuresOnGrid[cell] != placed.Figure) return "shares a cell";
        const Vec3 drift = figure.GetBrick(k)->GetObject().Position() - Utils::PathToWorldPoint(cell);
        // Height is left out, as only the place on the board counts. The limit is on the distance:
        // 0.15 off along both axes makes about 0.21 and fails.
        if (std::hypot(drift.x, drift.z) > 0.2f) return "has a brick away from its cell";
    }
    return {};
}

std::string_view SlotFault(Ref<TableSensor> slot) {
    const Ref<Figure> figure = slot->GetFigure();
    // The slot points at the figure, so the figure must point back at the same slot.
    if (figure->Sensor() != slot || !figure->IsOnTable) return "is claimed by a slot that it has left";
    if (Distance(figure->GetFigurePosition(), figure->GetItemPosition(slot)) > 1) return "lies away from its slot";
    if (std::abs(figure->GetObject().LocalScale().x - TableController::GetFigureScale(figure)) > 0.02f) {
        return "has the wrong size in its slot";
    }
    if (slot->CoinSensor->IsActiveAndEnabled() != figure->IsWithCoin) return "has the wrong coin badge";
    if (slot->RvSensor->IsActiveAndEnabled() != figure->IsWithRV) return "has the wrong video badge";
    if (figure->CoinSensor->IsBought() && !figure->IsUnlocked()) return "is paid for and still locked";
    return {};
}

Ref<Figure> NextFigure() {
    return NextItemHolder::Instance ? NextItemHolder::Instance->HeldFigure() : nullptr;
}

std::string_view TableFault(const TableSensor& slot) {
    // The first lessons arrange the table by hand.
    constexpr int FirstFreeLevel = 4;
    // Tested ahead of the level, so this one rule holds in the first lessons too.
    if (!slot.IsEmpty && !slot.GetFigure()) return "a slot is taken by a figure that is gone";
    if (GameManager::Level < FirstFreeLevel) return {};
    if (!slot.IsOpen()) return slot.IsEmpty ? "" : "a closed slot holds a figure";
    // With no figure waiting there is nothing to fill a gap with, so an empty slot is in order.
    if (!NextFigure()) return {};
    if (slot.IsEmpty) return "a slot is empty while the next figure waits";
    return slot.GetObject().Get<Collider>()->IsEnabled() ? "" : "a slot takes no touches";
}

// Searches the whole scene instead of the game's own lists, which is how a figure dropped from
// those lists can still be found.
std::vector<Ref<Figure>> VisibleFigures() {
    std::vector<Ref<Figure>> figures;
    for (const Ref<Object>& root : SceneTree::Current().Roots()) {
        for (const Ref<Figure>& figure : root->GetAllInChildren<Figure>()) {
            if (figure->IsActiveAndEnabled()) figures.push_back(figure);
        }
    }
    return figures;
}

}  // namespace

std::vector<std::string> FindDisorder() {
    std::vector<std::string> faults;
    const auto note = [&](const Figure& figure, std::string_view fault) {
        if (!fault.empty()) faults.push_back(fmt::format("figure {} {}", figure.ID, fault));
    };

    for (const FigureAreaInfo& placed : MyPath::GetFigures()) {
        // The record can outlive its figure, so the reference is tested before it is followed.
        if (placed.Figure) {
            note(*placed.Figure, BoardFault(placed));
        } else {
            faults.push_back("a figure that is gone still covers cells");
        }
    }
    for (const Ref<TableSensor>& slot : FilledSlots()) note(*slot->GetFigure(), SlotFault(slot));
    for (const Ref<TableSensor>& slot : TableController::Instance->AllSensors()) {
        if (const auto fault = TableFault(*slot); !fault.empty()) faults.emplace_back(fault);
    }

    const std::vector<Ref<Figure>> inPlay = FiguresInPlay();
    for (const Ref<Figure>& figure : VisibleFigures()) {
        // A visible figure must be found exactly once, in play or as the next one. A sum of 0
        // means that nothing accounts for it, and 2 that, for example, it is in play and still
        // held as next.
        const auto places = std::ranges::count(inPlay, figure) + (figure == NextFigure() ? 1 : 0);
        if (places != 1) note(*figure, places == 0 ? "belongs nowhere" : "is in two places");
    }

    if (MoneyData::Amount() < 0) faults.push_back("the player is in debt");
    return faults;
}

}  // namespace playtest
