/*
 * Draws a line for each route, in the on look when routes are found and in the off look, with
 * speed 0, when the search fails. Drawing keeps a copy of the routes, and disabling redraws that
 * copy. Stretches that run between portals or would cover another line are lowered beneath the
 * board rather than cut out. Lines are set in rising order, because each one after the first is
 * compared with the finished line before it.
 */
#include "game/paths/PathDrawer.h"

#include <fmt/ranges.h>

#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialTweens.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/paths/MyPath.h"
#include "services/time/TimeManager.h"

namespace game {
namespace {

constexpr Color IdleColor = Color::Hex(0xcf0006);
constexpr Color WaveColor = Color::Hex(0xda3831);
constexpr float LineHeight = 0.3f;
constexpr float PortalPointHeight = 0.2f;
/// Enough to hide a stretch of line under the board.
constexpr float Dive = 1;

struct Line {
    std::vector<Vec3> points;  ///< From the entrance to the castle.
    std::optional<Vec2i> entryPortal;
    std::optional<Vec2i> exitPortal;
};

/// Where a route crosses itself after a jump, the rest of it is hidden.
void DiveAfterFirstCrossing(std::vector<Vec3>& points) {
    // Heights are part of the comparison, so the doubled portal cells do not count as a crossing:
    // one of the two lies lower. The crossing point itself keeps its height.
    for (auto point = points.begin(); point != points.end(); ++point) {
        const auto again = std::find(point + 1, points.end(), *point);
        if (again == points.end()) continue;
        std::for_each(again + 1, points.end(), [](Vec3& later) { later.y -= Dive; });
        return;
    }
}

/// Where two routes run together, only the earlier one shows.
void DiveWhereShared(std::vector<Vec3>& points, const std::vector<Vec3>& earlier) {
    std::vector<std::ptrdiff_t> shared;
    for (const Vec3& point : points) {
        if (std::ranges::find(earlier, point) == earlier.end()) continue;
        shared.push_back(std::ranges::find(points, point) - points.begin());
    }
    if (shared.empty()) return;
    // The outer shared points keep their height so that the line still meets the other one. With
    // shared positions 2, 3 and 6, points 3, 4 and 5 go down, shared or not.
    for (std::ptrdiff_t i = shared.front() + 1; i < shared.back(); ++i) points[i].y -= Dive;
}

/// `jumpHeight` is where the line runs between the two portals.
Line TraceLine(const Route& route, float jumpHeight) {
    Line line;
    if (route.empty()) return line;
    // Reversed to run from the entrance, without the lead-in point that comes last in a route.
    const Route cells(route.rbegin() + 1, route.rend());
    const Vec3 origin = Utils::PathToWorldPoint({0, 0});
    line.points.reserve(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const bool isInner = k > 0 && k + 1 < cells.size();
        float height = LineHeight;
        // For cells A, P, P, S, S, G the second P is the entry portal and the first S the exit.
        // With a jump height of -0.7 the heights are 0.3, 0.3, -0.7, -0.7, 0.3, 0.3, so the line
        // drops at P and rises at S.
        if (isInner && !line.entryPortal && cells[k] == cells[k - 1]) {
            line.entryPortal = cells[k];
            height = jumpHeight;
        } else if (isInner && line.entryPortal && !line.exitPortal && cells[k] == cells[k + 1]) {
            line.exitPortal = cells[k];
            height = jumpHeight;
        }
        line.points.push_back(origin + Utils::ToVector3XZ(cells[k] * 2) + Up * height);
    }
    if (line.entryPortal) DiveAfterFirstCrossing(line.points);
    return line;
}

Vec3 PortalPoint(std::optional<Vec2i> cell) {
    return cell ? Utils::PathToWorldPoint(*cell) + Up * PortalPointHeight : Vec3(0);
}

void LogFigures() {
    for (const FigureAreaInfo& info : MyPath::GetFigures()) {
        std::vector<std::string> cells;
        for (const Vec2i& offset : *info.Area) {
            cells.push_back(fmt::format("({}, {})", info.StartIndex.x + offset.x, info.StartIndex.y + offset.y));
        }
        if (info.Figure) log::Error("{}, {} ", info.Figure->GetObject().name, fmt::join(cells, ", "));
    }
}

}  // namespace

void PathDrawer::OnCreate() {
    Instance = this;
    // Saved because disabling sets `_speed` to 0 and drawing restores it from here.
    _initialSpeed = _speed;
    _tillingDirectionMaterial->texture = _onTexture;
    SetLineColor(IdleColor);
    const auto showIdle = [this] { SetLineColor(IdleColor); };
    EventsManager::OnWaveStart.Add(this, [this] { SetLineColor(WaveColor); });
    EventsManager::OnWaveEnd.Add(this, showIdle);
    EventsManager::OnReviveBtn.Add(this, showIdle);
    EventsManager::OnGameStart.Add(this, &PathDrawer::ReposStartIndexShowers);
    EventsManager::OnWaveEnd.Add(this, &PathDrawer::ReposStartIndexShowers);
    EventsManager::OnWaveLoaded.Add(this, &PathDrawer::ReposStartIndexShowers);
}

void PathDrawer::OnEnable() {
    Instance = this;
    EventsManager::OnWaveEnd.Add(this, [] { MyPath::TryCreatePath(true); });
}

void PathDrawer::Start() {
    grayIndexShowerMaterial->color = colors.at(GameManager::GetEnvironmentIndex());
    EventsManager::OnGameSpeedChanges.Add(this, &PathDrawer::SetSpeed);
}

void PathDrawer::Update() {
    if (input::KeyPressed(Key::Escape)) LogFigures();
}

void PathDrawer::DrawPath(const std::vector<Route>& routes) {
    // Without renderers there is nothing to draw on yet, so the call is repeated after 0.1
    // seconds. The routes are captured by value because the reference may no longer be valid by
    // then.
    if (Instance->_lineRenderer.empty()) {
        const auto retry = [routes] { DrawPath(routes); };
        tween::DelayedCall(Instance, 0.1f, retry, Clock::Unscaled);
        return;
    }
    Instance->Draw(routes);
}

void PathDrawer::Draw(const std::vector<Route>& routes) {
    for (const Ref<LineRenderer>& line : _lineRenderer) line->positions.clear();
    _isPathAbaible = true;
    _speed = _initialSpeed;
    _lastOkPath = routes;
    SetLook(_onTexture, TimeManager::Time());
    MyPath::Portal1Pos.clear();
    MyPath::Portal2Pos.clear();
    for (int i = 0; i < std::ssize(routes); ++i) {
        Line line = TraceLine(routes[i], LineHeight - Dive);
        // Added for routes without a portal too, as a zero point, so that positions in these lists
        // match the route indexes.
        MyPath::Portal1Pos.push_back(PortalPoint(line.entryPortal));
        MyPath::Portal2Pos.push_back(PortalPoint(line.exitPortal));
        SetLine(i, std::move(line.points), 3);
    }
}

void PathDrawer::DisablePath() {
    // Before the first drawing there are no routes to show in the off look.
    if (Instance->_lastOkPath) Instance->Disable();
}

void PathDrawer::Disable() {
    _isPathAbaible = false;
    _speed = 0;
    SetLook(_offTexture, 0);
    for (int i = 0; i < std::ssize(*_lastOkPath); ++i) SetLine(i, TraceLine((*_lastOkPath)[i], -Dive).points, 0);
}

void PathDrawer::SetLine(int index, std::vector<Vec3> points, int cornerVertices) {
    if (index > 0) DiveWhereShared(points, _lineRenderer.at(index - 1)->positions);
    LineRenderer& line = *_lineRenderer.at(index);
    line.cornerVertices = cornerVertices;
    line.textureScale = Vec2(1);
    line.positions = std::move(points);
}

std::vector<Vec3> PathDrawer::GetLineRendererPositions(const LineRenderer& line) {
    return line.positions;
}

void PathDrawer::SetLook(const std::string& texture, float speed) {
    _tillingDirectionMaterial->texture = texture;
    _tillingDirectionMaterial->speed = speed;
}

void PathDrawer::SetSpeed() {
    // A line in the off look stays still when the game speed changes; the next drawing sets the
    // speed again.
    if (_tillingDirectionMaterial->texture != _offTexture) _tillingDirectionMaterial->speed = TimeManager::Time();
}

void PathDrawer::SetLineColor(Color color) {
    _tillingDirectionMaterial->color = color;
}

void PathDrawer::ForTutorial1() {
    tween::MaterialFade(_tillingDirectionMaterial, 0.6f, 0.3f);
}

}  // namespace game
