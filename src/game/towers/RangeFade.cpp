/*
 * Shows the ring model of the current environment and ties its fading to the figure's events. The
 * lists from `CollectParts` must be filled before `Start`, which indexes them by environment and
 * hands the chosen renderers to the base ring.
 */
#include "game/towers/RangeFade.h"

#include "engine/render/MeshRenderer.h"
#include "game/figures/Figure.h"

namespace game {

void RangeFade::CollectParts() {
    Figure = GetObject().Get<game::Figure>();
    Environments = GetObject().Find("Env")->Children();
    Particles.clear();
    HideAlphaOnGrid.clear();
    CircleLevels.clear();
    for (const Ref<Object>& environment : Environments) {
        Particles.push_back(environment->GetAllInChildren<MeshRenderer>(true));
        CircleLevels.push_back(environment->Children());
        Parts& hidden = HideAlphaOnGrid.emplace_back();
        for (const Ref<MeshRenderer>& part : Particles.back()) {
            const std::string& name = part->GetObject().name;
            // Matched by exact object name, so a renamed mesh would be dimmed on the board instead
            // of hidden.
            if (name == "RingOutside_2" || name == "CircleRotate") hidden.push_back(part);
        }
    }
}

void RangeFade::Start() {
    const std::size_t environment = GetEnvironmentIndex();
    for (std::size_t i = 0; i < Environments.size(); ++i) Environments[i]->SetActive(i == environment);
    Begin(Particles.at(environment), HideAlphaOnGrid.at(environment));
    _currentCircleLevels = CircleLevels.at(environment);

    Figure->OnDragStarted.Add(this, &RangeFade::FadeIn);
    Figure->OnRotationStarted.Add(this, &RangeFade::FadeIn);
    Figure->OnPlacedToTable.Add(this, &RangeFade::FadeOut);
    Figure->OnUpgraded.Add(this, &RangeFade::ChangeParticleLevel);
    Figure->OnGrid.Add(this, &RangeFade::FadeToGridAlpha);

    ChangeParticleLevel();
    // Has to follow `Begin`, which records the present alphas as full strength; zeroed first, the
    // ring could never fade in.
    FadeOutImmediate();
    if (!Figure->IsOnTable && !Figure->IsInNextQueue()) FadeToGridAlpha();
}

void RangeFade::SetRangeSize(float size) {
    // Scales the parent that the looks share, so a size of 10 gives 10 / 5 = 2 for whichever is
    // shown.
    Environments.at(0)->Parent()->SetLocalScale(size / ModelRadius);
}

void RangeFade::ChangeParticleLevel() {
    _currentCircleLevels.at(0)->SetActive(Figure->LEVEL != 5);
}

}  // namespace game
