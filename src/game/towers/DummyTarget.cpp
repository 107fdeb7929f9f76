/*
 * Two tweens start each other on completion, so the shuttle runs without `Update`; the delay comes
 * before each way.
 */
#include "game/towers/DummyTarget.h"

#include "engine/tween/Motion.h"

namespace game {

void DummyTarget::MoveTo() {
    tween::Move(GetObject(), To->Position(), Duration).SetDelay(Delay).OnComplete(this, [this] { MoveFrom(); });
}

void DummyTarget::MoveFrom() {
    tween::Move(GetObject(), From->Position(), Duration).SetDelay(Delay).OnComplete(this, [this] { MoveTo(); });
}

}  // namespace game
