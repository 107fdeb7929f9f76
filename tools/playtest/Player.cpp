/*
 * Plays a level in a loop that reads the screen afresh each turn. A button or a lesson's hand is
 * answered first; otherwise a preparation gets one action, and other phases are waited out. Moves
 * are scored on MazePlanner boards rebuilt from the figures on the grid, so no plan outlives a
 * move. `_tried` and `_hasLooked` belong to one preparation, while `_towersChosen` runs on from
 * level to level.
 */
#include "playtest/Player.h"

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasInput.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/flow/MoneyData.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/ui/GamePlayPanelUI.h"
#include "playtest/FigureTargets.h"
#include "playtest/GameState.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "services/time/TimeManager.h"

namespace playtest {
namespace {

using namespace game;
using Piece = MazePlanner::Piece;

constexpr float GiveUpSeconds = 1800;
/// For the table to deal, or a lesson to begin.
constexpr float LookSeconds = 1.8f;
/// For a figure to land and the next one to move in.
constexpr float SettleSeconds = 1.2f;
/// Merging pays again later, when the merged figure meets its own twin.
constexpr float MergeBonus = 1.08f;
/// How far the player may underrate a move, as a share of its worth.
constexpr float Misjudgement = 0.12f;

// The attacker's cell is swapped to the front: with brick 2 as the attacker, cells a, b, c become
// c, b, a. A negative ID counts as 0 and leaves the order alone. CarryOut compares cell lists in
// order, so shapes must come from here or from Turned.
Piece ShapeOf(const Figure& figure) {
    Piece shape{figure.GetArea(), figure.Level()};
    std::swap(shape.cells.front(), shape.cells.at(std::max(figure.CurrentAttackerBrickID(), 0)));
    return shape;
}

// A quarter turn, shifted back to the origin. Cells (0,0), (1,0), (2,0) become (0,0), (0,-1),
// (0,-2), and taking away the corner (0,-2) gives (0,2), (0,1), (0,0). The order of the cells is
// kept, so the attacker stays in front.
Piece Turned(Piece shape) {
    for (Vec2i& cell : shape.cells) cell = {cell.y, -cell.x};
    const Vec2i corner = Utils::AreaMinRange(shape.cells);
    for (Vec2i& cell : shape.cells) cell -= corner;
    return shape;
}

Piece PieceOf(const FigureAreaInfo& placed) {
    Piece piece = ShapeOf(*placed.Figure);
    for (Vec2i& cell : piece.cells) cell += placed.StartIndex;
    return piece;
}

/// The board shows the doors of this wave and of the later ones.
MazePlanner::Cells EntrancesToCome() {
    MazePlanner::Cells cells;
    const auto waves = EnemySpawner::Instance->GetLevelStartIndexes();
    // Waves count from one and the list from zero, so this begins at the current wave and leaves
    // out those already past.
    for (std::size_t wave = EnemySpawner::CurrrentWave() - 1; wave < waves.size(); ++wave) {
        for (const Vec2i& cell : waves[wave]) {
            if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
        }
    }
    return cells;
}

/// The board as it would be with one figure gone and another a level higher.
MazePlanner Board(Ref<Figure> removed = nullptr, Ref<Figure> raised = nullptr) {
    // Null matches no placed figure, so a plain Board() is the board as it stands. A figure still
    // on the table is not in this list either, and removing it changes nothing.
    std::vector<Piece> pieces;
    for (const FigureAreaInfo& placed : MyPath::GetFigures()) {
        if (placed.Figure == removed) continue;
        pieces.push_back(PieceOf(placed));
        if (placed.Figure == raised) ++pieces.back().level;
    }
    return {EnemySpawner::CurrentLevel(), EntrancesToCome(), std::move(pieces)};
}

// The phase alone is not enough: until the panel's button is there, PlayLevel has to go on
// answering whatever else is on the screen.
bool IsLevelOver() {
    const std::string phase = Phase();
    return (phase == "won" && ControlPoint("NextLevel")) || (phase == "lost" && ControlPoint("TryAgain"));
}

}  // namespace

void Player::PlayLevel(int attempt, const std::function<bool()>& stopEarly) {
    _attempt = attempt;
    _hasLooked = false;
    for (const double deadline = Time::UnscaledNow() + GiveUpSeconds; !IsLevelOver();) {
        if (Time::UnscaledNow() > deadline) throw std::runtime_error("the level does not end");
        if (stopEarly && stopEarly()) return;
        // A tap may have changed the phase or ended the level, so everything is looked at again
        // before the next action.
        if (AnswerScreen()) continue;
        if (Phase() == "preparation") {
            Prepare();
        } else {
            // Makes the next preparation begin with a fresh look, which also empties `_tried`.
            _hasLooked = false;
            _session.Wait(0.5f);
        }
    }
}

bool Player::AnswerScreen() {
    for (const TappableButton& control : canvas::TappableButtons()) {
        const std::string& name = control.name;
        // Alternates by the number of towers chosen so far: mortar at 0, tesla at 1, mortar at 2.
        const bool isTower = name == (_towersChosen % 2 == 0 ? "ChooseMortar" : "ChooseTesla");
        // The speed lesson leaves double speed on.
        const bool slowsDown = name == "Speed" && TimeManager::Time() > 1;
        if (!isTower && !slowsDown && name != "Continue" && name != "StartOver" && !name.ends_with("Ok")) continue;
        _session.Wait(0.4f);
        // The control may have moved during the wait, so its point is looked up again; the old one
        // serves if it is gone.
        _session.Tap(ControlPoint(name).value_or(control.point));
        _session.Wait(0.6f);
        _towersChosen += isTower;
        return true;
    }
    if (!IsInLevel() || !FollowHand(_session)) return false;
    _session.Wait(LookSeconds);
    return true;
}

// The first call of a preparation only waits for the deal. Each later one does a single thing, and
// Battle is tapped only when there is neither a route to clear nor a move to make.
void Player::Prepare() {
    if (!std::exchange(_hasLooked, true)) {
        _tried.clear();
        return _session.Wait(LookSeconds);
    }
    if (ClearTheRoute() || MakeMove()) return _session.Wait(SettleSeconds);
    if (const auto battle = ControlPoint("Battle")) _session.Tap(*battle);
    _session.Wait(0.5f);
}

bool Player::IsWorthItsPrice(const Figure& figure) const {
    if (!figure.IsWithCoin) return !figure.IsWithRV;
    if (_style == PlayerStyle::Lazy) return false;
    // With 1000 coins, a first attempt pays up to 200 for a figure, or 500 on a hard level; later
    // attempts pay up to all 1000.
    const float share = _attempt > 1 ? 1 : EnemySpawner::IsHardLevel() ? 0.5f : 0.2f;
    return static_cast<float>(figure.Cost()) <= MoneyData::Amount() * share;
}

bool Player::MakeMove() {
    if (_style == PlayerStyle::Lazy && ControlPoint("Battle")) return false;
    std::optional<Move> best;
    float bestGuess = 0;
    const auto consider = [&](const std::optional<Move>& move) {
        if (!move) return;
        // A move worth 100 may be guessed at 88 and lose to one worth 90 that is guessed at 89.
        // Only the choice is blurred, as the move keeps its true score.
        const float guess = move->score * _whim.Range(1 - Misjudgement, 1.0f);
        if (best && guess <= bestGuess) return;
        best = move;
        bestGuess = guess;
    };
    for (const Ref<TableSensor>& slot : FilledSlots()) {
        const FigureRef figure = slot->GetFigure();
        if (_tried.contains(figure) || !IsWorthItsPrice(*figure)) continue;
        if (_style == PlayerStyle::Good) consider(BestMerge(figure));
        consider(BestPlacement(figure, _style == PlayerStyle::Good && TableController::Instance->CanRotate()));
    }
    // Figures on the board are merged with each other only when the table offers nothing. Such a
    // merge must beat the present board, bonus included: a merged board of 93 counts as 100.44 and
    // beats 100.
    if (!best && _style == PlayerStyle::Good) {
        for (const FigureAreaInfo& placed : MyPath::GetFigures()) {
            if (!_tried.contains(placed.Figure)) consider(BestMerge(placed.Figure));
        }
        if (best && best->score <= Board().Score()) return false;
    }
    if (best) CarryOut(*best);
    return best.has_value();
}

// Finds the twin of the same ID and level whose merging leaves the best board. The figure may
// itself be on the grid, so it is kept from matching itself.
std::optional<Player::Move> Player::BestMerge(FigureRef figure) const {
    std::optional<Move> best;
    for (const FigureAreaInfo& twin : MyPath::GetFigures()) {
        if (twin.Figure == figure || twin.Figure->ID != figure->ID || twin.Figure->Level() != figure->Level()) continue;
        if (figure->Level() == Figure::MaxLevel) continue;
        // The first brick of the figure in hand decides what it is dropped on.
        const Vec2i start = twin.StartIndex + twin.Area->front() - figure->GetArea().front();
        const float score = Board(figure, twin.Figure).Score() * MergeBonus;
        if (!best || score > best->score) best = Move{figure, ShapeOf(*figure), start, score};
    }
    return best;
}

// The lazy style takes any idle place at score 0. Otherwise the best of up to four turns is kept,
// and it is refused if it would leave the board worse than now; an equal score is accepted.
std::optional<Player::Move> Player::BestPlacement(FigureRef figure, bool mayTurn) const {
    const MazePlanner board = Board();
    Piece shape = ShapeOf(*figure);
    if (_style == PlayerStyle::Lazy) {
        const std::optional<Vec2i> start = board.IdlePlace(shape);
        return start ? std::optional(Move{figure, shape, *start, 0}) : std::nullopt;
    }
    std::optional<Move> best;
    for (int turn = 0; turn < (mayTurn ? 4 : 1); ++turn, shape = Turned(shape)) {
        const auto place = board.BestPlace(shape);
        if (place && (!best || place->score > best->score)) best = Move{figure, shape, place->start, place->score};
    }
    return best && best->score >= board.Score() ? best : std::nullopt;
}

void Player::CarryOut(const Move& move) {
    // Noted before anything is tried, so that a figure that will not turn or land is not picked
    // again in this preparation.
    _tried.insert(move.figure);
    for (int taps = 0; taps < 4 && ShapeOf(*move.figure).cells != move.shape.cells; ++taps) {
        _session.Tap(GrabPoint(*move.figure));
        _session.Wait(0.5f);
    }
    if (ShapeOf(*move.figure).cells == move.shape.cells) return DropOn(_session, *move.figure, move.start);
    // The figure did not come round to the planned shape, so a place is sought for the shape it
    // has now. If there is none, it stays where it is.
    if (const std::optional<Move> unturned = BestPlacement(move.figure, false)) {
        DropOn(_session, *move.figure, unturned->start);
    }
}

// Takes a figure off the way that the enemies would go over an empty board.
bool Player::ClearTheRoute() {
    if (GamePlayPanelUI::Instance->IsAnyPath || MyPath::FiguresCountOnGrid() == 0) return false;
    const MazePlanner empty(EnemySpawner::CurrentLevel(), EnemySpawner::GetStartIndexes(), {});
    for (const FigureAreaInfo& placed : MyPath::GetFigures()) {
        // The order matters: only a figure in the way is marked as tried, and one that is marked
        // already is passed over, so it is not moved back and forth.
        if (!empty.IsInTheWay(PieceOf(placed).cells) || !_tried.insert(placed.Figure).second) continue;
        // The figure is left off this board, so its own cells count as free. With no place for it,
        // it is dragged back to the table.
        if (const auto place = Board(placed.Figure).BestPlace(ShapeOf(*placed.Figure))) {
            DropOn(_session, *placed.Figure, place->start);
        } else {
            const Object& table = TableController::Instance->GetObject();
            _session.Drag(GrabPoint(*placed.Figure), Camera::Main()->WorldToScreenPoint(table.Position()));
        }
        // One figure at a time, since the path may be open once this one has gone.
        return true;
    }
    return false;
}

}  // namespace playtest
