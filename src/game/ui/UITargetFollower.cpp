/*
 * Places a UI element over a world object when it is enabled and, unless `IsOneTime`, moves it on
 * in `Update` whenever `IsUpdateDue` allows.
 */
#include "game/ui/UITargetFollower.h"

#include "game/ui/UITargetPositioner.h"
#include "services/time/TimeManager.h"

namespace game {

Vec3 UITargetFollower::TargetPoint() const {
    return {(Positioner ? Positioner : UITargetPositioner::Instance)->GetTargetPosition(Target, Offset), 0};
}

bool UITargetFollower::IsUpdateDue() {
    if (UpdateContinious) return true;
    _time += Time::Delta() * TimeManager::Time();
    if (_time < UpdateInterval) return false;
    _time = 0;
    return true;
}

void UITargetFollower::Update() {
    if (IsOneTime) {
        // The flag is never reset, so this second placing happens once in the component's life,
        // however often it is enabled.
        if (UpdateWithDelay && !std::exchange(_alreadyUpdatedWithDelay, true)) Positionate();
        return;
    }
    if (!IsUpdateDue()) return;
    const Vec3 from = GetObject().Position();
    const Vec3 to = TargetPoint();
    const bool jumps = InstantMode || Distance(from, to) > static_cast<float>(_instantMoveThreshold);
    GetObject().SetPosition(jumps ? to : Lerp(from, to, Time::Delta() * 16));
}

}  // namespace game
