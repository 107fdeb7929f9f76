/*
 * Ties the ring's fades to the drag, table and grid events of its figure, and starts it in the
 * look that suits where the figure already is.
 */
#include "game/towers/CannonRangeParticle.h"

#include "game/figures/Figure.h"

namespace game {

void CannonRangeParticle::Start() {
    Begin(particles, _hideAlphaOnGrid);
    figure->OnDragStarted.Add(this, &CannonRangeParticle::FadeIn);
    figure->OnPlacedToTable.Add(this, &CannonRangeParticle::FadeOut);
    figure->OnGrid.Add(this, &CannonRangeParticle::FadeToGridAlpha);
    if (figure->IsOnTable) {
        FadeOutImmediate();
        GetObject().SetActive(false);
        // Only a ring that starts on the table is deactivated here, so only it needs waking.
        figure->OnDragStarted.Add(this, &CannonRangeParticle::Reveal);
    } else {
        FadeToGridAlpha();
    }
}

void CannonRangeParticle::Reveal() {
    GetObject().SetActive(true);
}

}  // namespace game
