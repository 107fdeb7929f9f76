/*
 * Passes board events on to the activation hint, shows the merge text and measures the routes in
 * range. The sign and the merge text take turns: showing the text hides the sign, and hiding the
 * text brings the sign back if it is still needed.
 */
#include "engine/render/LineRenderer.h"
#include "game/figures/Figure.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/PathDrawer.h"
#include "game/towers/Cannon.h"

namespace game {
namespace {

constexpr float HintDelay = 3;

}  // namespace

void Cannon::OnGrid() {
    _hint.onGrid = true;
    _hint.ShowIfNeededAfter(HintDelay);
}

void Cannon::OnTable() {
    // Cleared first, so that the refresh finds no need for the sign and hides it.
    _hint.onGrid = false;
    OnPathChange();
}

void Cannon::OnPathChange() {
    _hint.Refresh();
}

void Cannon::ShowActivation() {
    _hint.ShowIfNeeded();
}

void Cannon::OffShowActivation() {
    _hint.Hide();
}

void Cannon::ChangeRange(bool isInMagicSq) {
    // Worked out from the list, so repeated calls do not pile up: 4 becomes 6 and stays 6. It must
    // precede the route test, which reads it.
    currentRange = _range.at(_level - 1) * (isInMagicSq ? 1.5f : 1.0f);
    if (_hint.ReachesRoute() || EnemySpawner::Instance->isWaveStarted) {
        _hint.Hide();
    } else {
        _hint.ShowIfNeededAfter(HintDelay);
    }
}

float Cannon::InsidePointCount() const {
    float length = 0;
    for (const Ref<LineRenderer>& line : PathDrawer::Instance->GetLinerenderer()) {
        const std::vector<Vec3>& points = line->positions;
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (CanFire(points[i - 1]) && CanFire(points[i])) length += FlatDistance(points[i - 1], points[i]);
        }
    }
    return length;
}

void Cannon::MergeInfo() {
    if (_disabledMergeInfo || !mergeText) return;
    OffShowActivation();
    mergeText->SetActive(true);
    mergeText->Child(0).SetLocalScale(figure->IsOnTable ? 1.3f : 0.9f);
}

void Cannon::OffMergeInfo() {
    // The disabled state is not asked here, so a text that is already up can still be taken down.
    if (!mergeText) return;
    mergeText->SetActive(false);
    ShowActivation();
}

void Cannon::SetMergeParentScale(float scale) {
    MergeParent->SetLocalScale(scale);
}

}  // namespace game
