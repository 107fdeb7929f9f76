/*
 * Puts markers, doors and holes at the entrances of the current wave, and adds grey doors or holes
 * for cells that later waves introduce. ReposStartIndexShowers schedules UpdateMarkers, which
 * reloads starIndexes before the two marking passes read it. Markers and doors are existing scene
 * objects that get switched and moved, while holes are instantiated and remembered in _holeCells.
 * The direction methods read an object's world position as well as its cell, so an object has to
 * be moved before it is turned.
 */
#include "engine/ui/Label.h"
#include "game/board/BorderManager.h"
#include "game/board/Utils.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/paths/PathDrawer.h"
#include "game/save/SaveManager.h"
#include "game/ui/GamePlayPanelUI.h"

namespace game {
namespace {

/// In the order of a door's children.
enum Edge { BottomEdge, TopEdge, LeftEdge, RightEdge, EdgeCount };
// Follows the four faces, so a door with only four children has no label.
constexpr int LabelChild = 4;
constexpr float HoleHeight = 0.3f;

// Board cells count from 1, so entrances lie at 0 or size + 1. On a board 9 wide, cell (10, 3) at
// positive x gives RightEdge. Whatever matches no test, such as the corner (0, 0), counts as
// BottomEdge.
Edge EdgeOf(const Object& marker, Vec2i cell) {
    const Vec2i size = BorderManager::BoardSize();
    const Vec3 position = marker.Position();
    const bool besideRows = cell.y >= 1 && cell.y <= size.y;
    if (position.x < 0 && cell.x == 0 && besideRows) return LeftEdge;
    if (position.x > 0 && cell.x == size.x + 1 && besideRows) return RightEdge;
    if (position.z > 0 && cell.y == size.y + 1 && cell.x >= 1 && cell.x <= size.x) return TopEdge;
    return BottomEdge;
}

void ShowLabelVariant(Object& labels, bool flipped) {
    labels.Child(0).SetActive(!flipped);
    labels.Child(1).SetActive(flipped);
}

void ShowAt(Object& object, Vec2i cell) {
    object.SetActive(true);
    object.SetPosition(Utils::PathToWorldPoint(cell));
}

void HideFrom(const std::vector<Ref<Object>>& objects, std::size_t first) {
    for (std::size_t i = first; i < objects.size(); ++i) objects[i]->SetActive(false);
}

void HideWithLabels(const std::vector<Ref<Object>>& objects, int labelChild) {
    for (const Ref<Object>& object : objects) {
        object->SetActive(false);
        object->Child(labelChild).SetActive(false);
    }
}

// The label goes back to its unflipped variant first, because StartDoorDirection only ever flips
// it and the door may have stood on another edge before.
void ShowGrayDoor(Object& door, Vec2i cell, int wave) {
    Object& labels = door.Child(LabelChild);
    for (const Ref<Label>& label : labels.GetAllInChildren<Label>(true)) label->text = fmt::format("WAVE{}", wave);
    labels.SetActive(true);
    ShowLabelVariant(labels, false);
    ShowAt(door, cell);
    PathDrawer::StartDoorDirection(door, cell);
}

}  // namespace

void PathDrawer::ReposStartIndexShowers() {
    // Read now rather than in the delayed call, so the hint's delay depends on the state at the
    // time of the request.
    const bool isLoading = SaveManager::Instance->IsLoading();
    const auto update = [this, isLoading] { UpdateMarkers(isLoading); };
    tween::DelayedCall(this, 0.1f, update, Clock::Unscaled);
}

void PathDrawer::UpdateMarkers(bool isLoading) {
    starIndexes = EnemySpawner::Instance->GetLevelStartIndexes();
    // Waves count from 1, so wave 3 reads starIndexes[2]. The cap keeps a wave number past the
    // last one on the last list.
    const int wave = std::min(EnemySpawner::CurrrentWave(), EnemySpawner::WaveAmount());
    const std::vector<Vec2i>& entrances = starIndexes.at(wave - 1);
    MarkCurrentEntrances(entrances);
    AnnounceLaterEntrances(wave);
    // The exchange runs only with two or more entrances, so waves with one leave the flag alone.
    // Once it is set, later updates skip the hint.
    if (entrances.size() >= 2 && !std::exchange(isEntrance2, true)) {
        const auto hint = [] { GamePlayPanelUI::Instance->Entrance2(); };
        tween::DelayedCall(this, isLoading ? 0.2f : 1.8f, hint, Clock::Unscaled);
    }
}

void PathDrawer::MarkCurrentEntrances(const std::vector<Vec2i>& entrances) {
    for (std::size_t slot = 0; slot < entrances.size(); ++slot) {
        const Vec2i& cell = entrances[slot];
        const bool isHole = MyPath::IsInsideGrid(cell);
        Object& marker = *_startIndexShowers.at(slot);
        ShowAt(marker, cell);
        marker.Child(0).SetActive(!isHole);
        if (isHole) {
            ShowHole(cell);
        } else {
            ShowAt(*_doors.at(slot), cell);
            StartDoorDirection(*_doors.at(slot), cell);
        }
    }
    // With two entrances, slots 0 and 1 are in use and the objects from index 2 on are hidden.
    HideFrom(_startIndexShowers, entrances.size());
    HideFrom(_doors, entrances.size());
}

void PathDrawer::AnnounceLaterEntrances(int wave) {
    HideWithLabels(_startIndexShowersGray, 1);
    HideWithLabels(_doorsGray, LabelChild);
    std::vector<Vec2i> seen = starIndexes.at(wave - 1);
    // The one-based wave number is also the index of the next wave: during wave 2 the loop starts
    // at index 2, whose door reads WAVE3. Since seen starts with the current entrances and grows,
    // a cell is announced only for the first later wave that uses it.
    for (int later = wave; later < std::ssize(starIndexes); ++later) {
        for (const Vec2i& cell : starIndexes[later]) {
            if (std::ranges::count(seen, cell) > 0) continue;
            seen.push_back(cell);
            if (MyPath::IsInsideGrid(cell)) {
                ShowHole(cell);
            } else {
                ShowGrayDoor(*_doorsGray.at(later), cell, later + 1);
            }
        }
    }
}

// Updates repeat for the same cells, so _holeCells keeps a second hole from being stacked on the
// first.
void PathDrawer::ShowHole(Vec2i cell) {
    if (std::ranges::count(_holeCells, cell) > 0) return;
    _holeCells.push_back(cell);
    _hole.Instantiate({.parent = GetObject(), .position = Utils::PathToWorldPoint(cell) + Up * HoleHeight});
}

void PathDrawer::StartDoorDirection(Object& door, Vec2i entrance) {
    const Edge edge = EdgeOf(door, entrance);
    for (int face = 0; face < EdgeCount; ++face) door.Child(face).SetActive(face == edge);
    if ((edge == LeftEdge || edge == TopEdge) && door.ChildCount() > LabelChild) {
        ShowLabelVariant(door.Child(LabelChild), true);
    }
}

void PathDrawer::StartIndexShowerDirection(Object& marker, Vec2i entrance) {
    constexpr float Yaw[EdgeCount] = {270, 90, 0, 180};
    const Edge edge = EdgeOf(marker, entrance);
    marker.SetLocalEuler({0, Yaw[edge], 0});
    const Ref<Object> parent = marker.Parent();
    if (edge == TopEdge && parent && parent->ChildCount() >= 2) ShowLabelVariant(parent->Child(1), true);
}

}  // namespace game
