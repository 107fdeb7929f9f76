/*
 * Mounts a cannon on a brick, at once or after a fall, and passes presses on to the figure.
 * AddCannon records the cannon before any fall, so the brick counts as occupied meanwhile.
 * FinishMounting then activates the cannon and shows its range ring, either directly or when the
 * fall completes.
 */
#include "game/figures/BrickFigure.h"

#include "engine/tween/Motion.h"
#include "game/figures/Figure.h"
#include "game/towers/Cannon.h"
#include "game/towers/CannonRangeParticle.h"

namespace game {
namespace {

constexpr float FallHeight = 100;
constexpr float FallSeconds = 0.9f;
// In the brick's own units.
constexpr float MountHeight = 2;
constexpr float RingBelowCannon = 1.8f;

}  // namespace

// Covers a tower that was assigned without the flag, since SetCannon and SetModule leave
// `hasCannon` alone.
void BrickFigure::Start() {
    if (cannon) hasCannon = true;
}

void BrickFigure::OnPointerDown() {
    GetObject().GetInParent<Figure>()->Press();
}

Ref<Cannon> BrickFigure::Cannon() const {
    return cannon.As<game::Cannon>();
}

void BrickFigure::SetCannon(Ref<game::Cannon> value) {
    cannon = value;
}

void BrickFigure::AddCannon(Ref<Figure> figure, Ref<game::Cannon> newCannon, bool anim) {
    const Ref<CannonRangeParticle> ring = cannonRangeParticle.Instantiate({.parent = GetObject()});
    ring->figure = figure;
    cannon = newCannon;
    hasCannon = true;
    Object& tower = newCannon->GetObject();
    // The start of the fall; without `anim` the local position below replaces it at once.
    tower.SetPosition(GetObject().Position() + Up * FallHeight);
    newCannon->SetLevel(figure->LEVEL);

    if (!anim) {
        tower.SetLocalPosition(Up * MountHeight);
        FinishMounting(*newCannon, ring->GetObject());
        return;
    }
    trail.Instantiate({.parent = tower, .position = tower.Position()});
    // Relative to the brick, so that the cannon still lands on it if the figure is picked up meanwhile.
    tween::LocalMoveY(tower, MountHeight, FallSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete(this, [this, newCannon, ring] {
            smoke.Instantiate({.parent = GetObject(), .position = newCannon->GetObject().Position()});
            FinishMounting(*newCannon, ring->GetObject());
        });
}

void BrickFigure::FinishMounting(game::Cannon& mounted, Object& ring) const {
    mounted.ShowActivation();
    // 2 - 1.8 puts the ring 0.2 above the brick's origin, in the brick's units.
    ring.SetLocalPosition(Up * (MountHeight - RingBelowCannon));
    ring.SetActive(true);
}

}  // namespace game
