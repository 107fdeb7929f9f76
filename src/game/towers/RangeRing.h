#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {

/// What the range rings of figures and of extra cannons share: full strength while the figure is handled, dimmed on
/// the board, gone on the table and during a wave.
class RangeRing : public Component {
public:
    static constexpr int EnvironmentCount = 4;
    using Parts = std::vector<Ref<MeshRenderer>>;

    float FadeDuration = 0.2f;
    std::vector<float> OnGridAlpha;  ///< By environment: the share of the full strength that is left on the board.

    void FadeIn();
    /// A later fade does not stop this one.
    void FadeOut();
    void FadeToGridAlpha();
    float GetAlpha() const { return OnGridAlpha.at(GetEnvironmentIndex()); }
    /// Changes every six levels, regardless of the board's skin.
    static int GetEnvironmentIndex();
    static void UpdateColor(Ref<MeshRenderer> mainParticle, float value);

protected:
    /// Takes the parts' present alphas as their full strength, and begins to follow the waves.
    void Begin(const Parts& parts, const Parts& hiddenOnGrid);
    void FadeOutImmediate();

private:
    struct ParticleFade {
        Ref<MeshRenderer> Particle;
        float Alpha;
        bool hiddenOnGrid;
    };

    void Fade(const std::function<float(const ParticleFade&)>& targetOf);

    std::vector<ParticleFade> _particles;
    Tween _prevFading;
};

}  // namespace game
