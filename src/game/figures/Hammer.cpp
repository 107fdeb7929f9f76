/*
 * Shrinks the hammer's model while its figure is dragged, enlarges it once the figure lies on the
 * table, and carries out the blow. `Pound` starts the swing, and `delay` unscaled seconds later
 * `Smash` clears the cell and removes the hammer.
 */
#include "game/figures/Hammer.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Motion.h"
#include "game/effects/ParticleManager.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"

namespace game {

void Hammer::Start() {
    const Ref<Figure> figure = GetObject().Get<Figure>();
    figure->OnDragStarted.Add(this, &Hammer::Minimalize);
    figure->OnPlacedToTable.Add(this, &Hammer::Maximalize);
}

void Hammer::Minimalize() {
    tween::Scale(hammerModel, 0.6f, 0.2f);
}

void Hammer::Maximalize() {
    tween::Scale(hammerModel, 1.1f, 0.2f);
}

void Hammer::Pound(Vec2i previousAvaibleStartIndex) {
    animator->SetTrigger("Pound");
    // The cell is captured by value, because the call runs after `Pound` has returned.
    const auto smash = [this, previousAvaibleStartIndex] { Smash(previousAvaibleStartIndex); };
    tween::DelayedCall(this, delay, smash, Clock::Unscaled);
}

void Hammer::Smash(Vec2i cell) {
    if (const Ref<Object> obstacle = MyPath::GetObstacle(cell)) obstacle->Destroy();
    // The cell is freed before `TryCreatePath`, so the new path is sought on a board without the
    // obstacle.
    MyPath::SetIndex(cell, MyPath::Free);
    MyPath::RemoveObstacle(cell);
    ParticleManager::Play(ParticleType::HammerDestroy, GetObject().Position());
    EventsManager::FireOnUseHammer();
    MyPath::TryCreatePath(true);
    tween::Scale(GetObject(), 0.0f, 0.1f).OnComplete(this, [this] { GetObject().Destroy(); });
}

}  // namespace game
