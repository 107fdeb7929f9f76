/*
 * Tests the points of the drawn routes against the owner's reach and switches the sign by the
 * result. Nothing here polls: the owner has to call in when the board, its range or the wave
 * changes.
 */
#include "game/towers/ActivationHint.h"

#include "engine/render/LineRenderer.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/PathDrawer.h"

namespace game {

bool ActivationHint::ReachesRoute() const {
    const Vec3 position = _tower.GetObject().Position();
    for (const Ref<LineRenderer>& line : PathDrawer::Instance->GetLinerenderer()) {
        for (const Vec3& point : line->positions) {
            // Only the line's own points are tested, not the stretches between them.
            if (_reaches(FlatDistance(point, position))) return true;
        }
    }
    return false;
}

bool ActivationHint::IsNeeded() const {
    return onGrid && !EnemySpawner::Instance->isWaveStarted && !ReachesRoute();
}

void ActivationHint::ShowIfNeeded() const {
    if (_sign && IsNeeded()) _sign->SetActive(true);
}

// The conditions are tested when the delay ends, so a wave that starts meanwhile keeps the sign
// off.
void ActivationHint::ShowIfNeededAfter(float seconds) {
    _pendingCheck.Kill();
    _pendingCheck = tween::DelayedCall(
        _tower, seconds, [this] { ShowIfNeeded(); }, Clock::Unscaled);
}

void ActivationHint::Hide() const {
    if (!_sign) return;
    _pendingCheck.Kill();
    _sign->SetActive(false);
}

void ActivationHint::Refresh() const {
    if (_sign && IsNeeded()) {
        _sign->SetActive(true);
    } else {
        Hide();
    }
}

}  // namespace game
