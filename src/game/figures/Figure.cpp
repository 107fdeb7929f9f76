/*
 * Sets a figure up and switches its colliders. OnCreate subscribes to the wave and drag events and
 * prepares the cannons, while Start builds the two helpers for turning and for finding the table.
 * Code that may run before Start must allow for their absence.
 */
#include "game/figures/Figure.h"

#include "engine/physics/Collider.h"
#include "game/figures/FigureRotationInGrid.h"
#include "game/figures/FigureTableDetector.h"
#include "game/figures/Hammer.h"
#include "game/flow/EventsManager.h"
#include "game/table/TableController.h"

namespace game {

// Both are defined here because the header only declares the helper classes, and a `unique_ptr`
// needs the complete type to delete its object.
Figure::Figure() = default;
Figure::~Figure() = default;

void Figure::OnCreate() {
    EventsManager::OnWaveStart.Add(this, [this] { IsWaveStartded = true; });
    EventsManager::OnWaveEnd.Add(this, [this] { IsWaveStartded = false; });
    EventsManager::OnReviveBtn.Add(this, [this] { IsWaveStartded = false; });
    OnDragStarted.Add(this, &Figure::OnUsualCell);
    OnDragStarted.Add(this, [] { TableController::Instance->CalculateDistanceOfTableSensors(); });
    for (const Ref<game::Cannon>& cannon : _cannons) InitCannons(cannon);
    if (_type == game::FigureType::hammer) hammer = GetObject().Get<Hammer>();
    CenterSensorParent();
}

void Figure::Start() {
    ReSetMaterialColor();
    // The callbacks hold a plain `this`; the figure owns the helper that keeps them.
    _rotationInGrid = std::make_unique<VersionB::FigureRotationInGrid>(VersionB::RotationData{
        .Figure = this,
        .RotationPivot = RotationPivot,
        .Bricks = bricks,
        .RotateArea = std::bind_front(&Figure::RotateArea, this),
        .RotateOnlyArea = std::bind_front(&Figure::RotateOnlyArea, this),
        .RotateVisually = std::bind_front(&Figure::RotateVisually, this),
    });
    _tableDetector = std::make_unique<VersionB::FigureTableDetector>(this);
}

void Figure::LateUpdate() {
    // Empty until Start has run.
    if (_rotationInGrid) _rotationInGrid->LateUpdate();
}

void Figure::EnablePreSet(Vec2i location, std::vector<int> rotations) {
    _isLocationPreSet = true;
    _preSetLocation = location;
    _preSetRotations = std::move(rotations);
}

void Figure::DisableColliders() {
    for (const Ref<Collider>& collider : _myColliders) {
        // Empty entries are skipped, so the list may hold references without a collider.
        if (collider) collider->SetEnabled(false);
    }
}

void Figure::EnableColliders() {
    for (const Ref<Collider>& collider : _myColliders) {
        if (collider) collider->SetEnabled(true);
    }
}

}  // namespace game
