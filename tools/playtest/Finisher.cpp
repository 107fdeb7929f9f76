#include "playtest/Finisher.h"

#include "engine/ui/CanvasInput.h"
#include "game/figures/Figure.h"
#include "game/flow/GameManager.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/table/TableSensor.h"
#include "game/ui/GamePlayPanelUI.h"
#include "playtest/FigureTargets.h"
#include "playtest/GameState.h"
#include "playtest/Hand.h"
#include "playtest/Session.h"
#include "playtest/Targets.h"

namespace playtest {
namespace {

using namespace game;

/// A turn is a gesture or a look at the screen, and a wait.
constexpr float TurnSeconds = 1;
constexpr int TurnsPerWave = 400;
constexpr int TurnsPerPanel = 20;
constexpr float RestSeconds = 5;
const Vec2 LevelTitle{0.5f, 0.99f};  ///< As a part of the screen. A tap there does nothing.

bool Dismisses(std::string_view control) {
    return control.starts_with("Close") || control.ends_with("Ok") || control == "Continue" || control == "Resume" ||
           control == "ChooseMortar";
}

bool LeavesLevel(std::string_view control) {
    return control == "NextLevel" || control == "TryAgain" || control == "GiveUp";
}

bool TapTopmost(Session& session, bool (*wanted)(std::string_view control)) {
    const std::vector<TappableButton> controls = canvas::TappableButtons();
    const auto found = std::ranges::find_if(controls.rbegin(), controls.rend(), wanted, &TappableButton::name);
    if (found == controls.rend()) return false;
    log::Message("finisher: tap {}", found->name);
    session.Tap(found->point);
    return true;
}

bool IsOver() {
    return Phase() == "won" || Phase() == "lost";
}

/// Carries the figure over the board, starting anywhere, and drops it where the routes are open. Where they never
/// are, it is dropped at the last place tried.
void DropClearOfRoutes(Session& session, Random& dice, Ref<Figure> figure) {
    const Vec2i size = EnemySpawner::GetBorderSize();
    const int cells = size.x * size.y;
    const int first = dice.Range(0, cells);
    const auto cellAt = [&](int index) { return Vec2i(1 + index % size.x, 1 + index % cells / size.x); };

    log::Message("finisher: move figure {}", figure->ID);
    HoldOver(session, *figure, cellAt(first));
    for (int tried = 1; tried < cells && figure && figure->IsSelected; ++tried) {
        if (MyPath::IsBrickInList(figure->GetObject()) && GamePlayPanelUI::Instance->IsAnyPath) break;
        session.Move(DropPoint(*figure, cellAt(first + tried)), 2);
    }
    session.Release();
}

}  // namespace

void Finisher::Settle() {
    for (int turn = 0; turn < TurnsPerPanel; ++turn) {
        // A figure that could not turn floats until the next touch.
        _session.Tap(_session.Options().screenSize * LevelTitle);
        _session.Wait(RestSeconds);
        if (!Dismiss()) return;
    }
}

bool Finisher::PlayOut() {
    int wave = -1;
    for (int turnsLeft = TurnsPerWave; !IsOver(); --turnsLeft) {
        if (turnsLeft == 0) return false;
        if (IsInLevel() && EnemySpawner::CurrrentWave() > wave) {
            wave = EnemySpawner::CurrrentWave();
            turnsLeft = TurnsPerWave;
        }
        if (!Dismiss() && IsInLevel() && !FollowHand(_session) && Phase() == "preparation") Prepare();
        _session.Wait(TurnSeconds);
    }
    return true;
}

bool Finisher::Dismiss() {
    return ControlPoint("VideoClose") || TapTopmost(_session, Dismisses);
}

bool Finisher::LeaveEndPanel() {
    const Ref<GameManager> finished = GameManager::Instance;
    for (int turn = 0; turn < TurnsPerPanel; ++turn) {
        if (!Dismiss()) TapTopmost(_session, LeavesLevel);
        _session.Wait(TurnSeconds);
        // A video that was running when the level ended may have revived the castle.
        if (IsInLevel() && !IsOver()) return !finished || Finish();
    }
    return false;
}

void Finisher::Prepare() {
    if (const auto battle = ControlPoint("Battle")) {
        log::Message("finisher: tap Battle");
        _session.Tap(*battle);
    } else if (GamePlayPanelUI::Instance->IsAnyPath) {
        PlaceFromTable();
    } else {
        ReopenRoutes();
    }
}

void Finisher::ReopenRoutes() {
    const std::vector<FigureAreaInfo> placed = MyPath::GetFigures();
    if (placed.empty()) return;
    const Ref<Figure> figure = placed.at(_dice.Range(0, static_cast<int>(placed.size()))).Figure;
    if (figure) DropClearOfRoutes(_session, _dice, figure);
}

void Finisher::PlaceFromTable() {
    const auto slots = FilledSlots();
    if (slots.empty()) return;
    DropClearOfRoutes(_session, _dice, slots.at(_dice.Range(0, static_cast<int>(slots.size())))->GetFigure());
}

}  // namespace playtest
