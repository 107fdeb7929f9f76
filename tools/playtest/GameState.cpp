/*
 * Turns the running game into one JSON object. DescribeGame gathers it, with a small helper for
 * each list: routes, board figures, table figures and open panels. IsInLevel guards the parts that
 * need a level, and Phase boils the level's state down to one word. The game is read afresh at
 * each call, and nothing is kept between calls.
 */
#include "playtest/GameState.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneTree.h"
#include "engine/ui/CanvasInput.h"
#include "game/enemies/Enemy.h"
#include "game/figures/Figure.h"
#include "game/flow/GameManager.h"
#include "game/flow/MoneyData.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/table/TableSensor.h"
#include "game/towers/AttackModule.h"
#include "game/ui/GamePlayPanelUI.h"
#include "playtest/Targets.h"
#include "services/local/VideoCard.h"
#include "services/time/TimeManager.h"
#include "services/windows/Window.h"

namespace playtest {
namespace {

using namespace game;
using nlohmann::json;

// Adds the origin to each cell: with origin (4, 6), the cell (1, 0) becomes [5, 6]. Without an
// origin the cells come out unchanged.
json Cells(const std::vector<Vec2i>& cells, Vec2i origin = {}) {
    json list = json::array();
    for (const Vec2i& cell : cells) list.push_back({origin.x + cell.x, origin.y + cell.y});
    return list;
}

json Routes() {
    json routes = json::array();
    for (int i = 0; i < MyPath::PathLength(); ++i) routes.push_back(Cells(MyPath::GetPath(i)));
    return routes;
}

json Describe(const Figure& figure) {
    // Indexed by the tower's type, so the order must match the enum. A type past the end makes
    // at() throw.
    constexpr std::array towers{"cannon", "mortar", "tesla"};
    const Ref<AttackModule> tower = figure.CurrentAttacker();
    return {{"id", figure.ID},
            {"level", figure.Level()},
            {"rotation", figure.RotationAngle()},
            {"tower", tower ? towers.at(static_cast<int>(tower->Type())) : "none"},
            {"cannons", figure.CannonsCount()}};
}

json BoardFigures() {
    json figures = json::array();
    for (const FigureAreaInfo& placed : MyPath::GetFigures()) {
        // An entry may hold no figure, and Describe needs one.
        if (!placed.Figure) continue;
        json& figure = figures.emplace_back(Describe(*placed.Figure));
        figure["start"] = {placed.StartIndex.x, placed.StartIndex.y};
        // The area is stored relative to the start cell, so it is shifted to board cells here.
        figure["cells"] = Cells(*placed.Area, placed.StartIndex);
    }
    return figures;
}

json TableFigures() {
    json figures = json::array();
    for (const Ref<TableSensor>& slot : FilledSlots()) {
        const Figure& seated = *slot->GetFigure();
        json& figure = figures.emplace_back(Describe(seated));
        // Coins win if both flags are set, and a price is given for the coin lock alone.
        figure["lock"] = seated.IsWithCoin ? "coins" : seated.IsWithRV ? "video" : "none";
        if (seated.IsWithCoin) figure["price"] = seated.Cost();
    }
    return figures;
}

// Three kinds count as open, each by its own test. A VideoCard is looked for on the root itself,
// panels and windows in the whole tree below it.
json OpenPanels() {
    json names = json::array();
    for (const Ref<Object>& root : SceneTree::Current().Roots()) {
        for (const Ref<UIPanel>& panel : root->GetAllInChildren<UIPanel>()) {
            if (panel->IsOpen()) names.push_back(panel->GetObject().name);
        }
        if (root->Get<VideoCard>() && root->IsActiveSelf()) names.push_back(root->name);
        for (const Ref<Window>& window : root->GetAllInChildren<Window>()) {
            if (window->Opened) names.push_back(window->GetObject().name);
        }
    }
    return names;
}

}  // namespace

bool IsInLevel() {
    return GameManager::Instance && GameManager::Instance->StartEventsOnce();
}

// The order of the tests decides. Loading comes first, because the later lines use instances
// without a null check, and a won level is reported as won even with no hearts left.
std::string Phase() {
    if (!IsInLevel()) return "loading";
    if (EnemySpawner::Instance->IsLevelWon()) return "won";
    if (Castle::Instance->Health() <= 0) return "lost";
    return GamePlayPanelUI::Instance->IsWaveStart ? "battle" : "preparation";
}

json DescribeGame() {
    json state = {{"phase", Phase()}, {"panels", OpenPanels()}, {"controls", json::array()}};
    for (const TappableButton& control : canvas::TappableButtons()) state["controls"].push_back(control.name);
    // What follows reads the castle, the spawner and the board, so it must wait for a level.
    if (!IsInLevel()) return state;
    state.update({{"level", GameManager::Level},
                  {"wave", EnemySpawner::CurrrentWave()},
                  {"waves", EnemySpawner::WaveAmount()},
                  {"hearts", Castle::Instance->Health()},
                  {"coins", MoneyData::Coins()},
                  {"speed", TimeManager::Time()},
                  {"enemies", EnemySpawner::enemies.size()},
                  {"routes", Routes()},
                  {"figures", BoardFigures()},
                  {"table", TableFigures()}});
    return state;
}

}  // namespace playtest
