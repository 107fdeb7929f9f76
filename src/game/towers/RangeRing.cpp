/*
 * Fades a set of renderers between full strength, dimmed and gone. `Begin` records them with their
 * alphas and must come first, since a fade covers only recorded parts. The fades differ just in
 * the target function they pass to `Fade`, which stops the remembered fade and starts a new one.
 */
#include "game/towers/RangeRing.h"

#include "engine/render/MeshRenderer.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"

namespace game {

int RangeRing::GetEnvironmentIndex() {
    // Levels 1 to 6 give 0 and 7 to 12 give 1; level 25 gives 24 / 6 = 4, which wraps to 0.
    return (LevelData::Level() - 1) / 6 % EnvironmentCount;
}

void RangeRing::UpdateColor(Ref<MeshRenderer> mainParticle, float value) {
    if (!mainParticle) return;
    mainParticle->OwnMaterial()->color.a = value;
    // A fully transparent part is switched off, and the first positive alpha of a fade-in switches
    // it on again.
    mainParticle->SetEnabled(value > 0);
}

void RangeRing::Begin(const Parts& parts, const Parts& hiddenOnGrid) {
    for (const Ref<MeshRenderer>& part : parts) {
        const bool hidden = std::ranges::find(hiddenOnGrid, part) != hiddenOnGrid.end();
        _particles.push_back({part, part->OwnMaterial()->color.a, hidden});
    }
    EventsManager::OnWaveStart.Add(this, &RangeRing::FadeOut);
    EventsManager::OnWaveEnd.Add(this, &RangeRing::FadeToGridAlpha);
    EventsManager::OnReviveBtn.Add(this, &RangeRing::FadeToGridAlpha);
}

void RangeRing::FadeIn() {
    Fade([](const ParticleFade& part) { return part.Alpha; });
}

void RangeRing::FadeOut() {
    Fade([](const ParticleFade&) { return 0.0f; });
    _prevFading = {};
}

void RangeRing::FadeToGridAlpha() {
    // A part with full alpha 0.8 and a share of 0.5 goes to 0.4.
    Fade([this](const ParticleFade& part) { return part.hiddenOnGrid ? 0.0f : GetAlpha() * part.Alpha; });
}

void RangeRing::FadeOutImmediate() {
    for (const ParticleFade& part : _particles) UpdateColor(part.Particle, 0);
}

void RangeRing::Fade(const std::function<float(const ParticleFade&)>& targetOf) {
    _prevFading.Kill();
    const Sequence fade = tween::MakeSequence(this);
    for (const ParticleFade& part : _particles) {
        const Ref<MeshRenderer> renderer = part.Particle;
        if (!renderer) continue;
        const auto write = [renderer](float alpha) { UpdateColor(renderer, alpha); };
        // Starts from the alpha the part has now, so an interrupted fade goes on without a jump.
        // Inserting at 0 makes the parts fade together.
        fade.Insert(0, tween::Float(this, renderer->material->color.a, targetOf(part), FadeDuration, write));
    }
    _prevFading = fade;
}

}  // namespace game
