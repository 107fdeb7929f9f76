/*
 * Drives the layout group of the slot row. The row starts in instant mode, and
 * ActivateInstantMode, run at game start, renews that mode and ends it 1/6 s later, after which
 * slots move with animation.
 */
#include "game/table/SmoothLayoutManager.h"

#include "game/flow/EventsManager.h"
#include "game/table/layout/SHorizontalOrVerticalLayoutGroup.h"

namespace game {

void SmoothLayoutManager::OnCreate() {
    Instance = this;
    EventsManager::OnGameStart.Add(this, &SmoothLayoutManager::ActivateInstantMode);
    SetInstantMode(true);
    ForceUpdateLayout();
}

void SmoothLayoutManager::Update() {
    // In instant mode the flag is left untouched, so a disabled group comes back at the first
    // update after that mode ends.
    if (!_isInstantModeActive && std::exchange(_isDisabledFor1Frame, false)) Group->SetEnabled(true);
}

void SmoothLayoutManager::ForceUpdateLayout() {
    layout::ForceRebuild(*GroupRect);
}

void SmoothLayoutManager::ActivateInstantMode() {
    SetInstantMode(true);
    tween::DelayedCall(this, 1.0f / 6, [this] { SetInstantMode(false); });
    ForceUpdateLayout();
}

void SmoothLayoutManager::SetInstantMode(bool instant) {
    _isInstantModeActive = instant;
    Group->Animate = !instant;
}

float SmoothLayoutManager::LayoutDuration() const {
    return Group->moveDuration;
}

Vec3 SmoothLayoutManager::GetWorldPoint(float x) const {
    Vec3 point = GroupRect->GetObject().Position();
    // Only x comes from the canvas; y and z remain the row's own.
    point.x = WorldCanvas->TransformPoint({x, 0, 0}).x;
    return point;
}

void SmoothLayoutManager::DisableForOneFrame() {
    _isDisabledFor1Frame = true;
    Group->SetEnabled(false);
}

void SmoothLayoutManager::SetSpace(float space) {
    Group->SetSpacingWithoutRebuild(space);
}

float SmoothLayoutManager::GetSpace() const {
    return Group->GetSpacing();
}

}  // namespace game
