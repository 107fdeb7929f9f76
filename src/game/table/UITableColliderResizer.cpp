/*
 * Polls the slot's size between waves and, when it has changed, resizes the slot's collider, then
 * those of its locks and of the figure it holds.
 */
#include "game/table/UITableColliderResizer.h"

#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/table/SmoothLayoutManager.h"
#include "game/table/TableSensor.h"

namespace game {

void UITableColliderResizer::Start() {
    EventsManager::OnWaveStart.Add(this, [this] { _startedWave = true; });
    EventsManager::OnWaveEnd.Add(this, [this] { _startedWave = false; });
    EventsManager::OnReviveBtn.Add(this, [this] { _startedWave = false; });
}

void UITableColliderResizer::Update() {
    if (_startedWave) return;
    const Vec2 size = Rect->SizeDelta() + Vec2(SmoothLayoutManager::Instance->GetSpace(), 0);
    if (glm::distance(size, _prevSize) < 1e-5f) return;
    _prevSize = size;

    Collider->size = Vec3(size, 1);
    // LockScale is about 5.61, so a size.x of 200 gives the locks a collider size of about 35.6.
    Sensor->SetSensorsColliders(size.x / LockScale);
    if (!Sensor->IsEmpty && Sensor->GetFigure()) Sensor->GetFigure()->ConfigureSensorsColliders(size.x / LockScale);
}

}  // namespace game
