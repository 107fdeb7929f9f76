#pragma once

#include "game/towers/RangeRing.h"

namespace game {

class Figure;

/// The range ring of a figure's main tower, on the figure's own object. It has one look per environment.
class RangeFade : public RangeRing {
public:
    /// The radius that the ring's meshes are made with.
    static constexpr float ModelRadius = 5;

    Ref<game::Figure> Figure;
    // Each by environment.
    std::vector<Ref<Object>> Environments;
    std::vector<Parts> Particles;
    std::vector<Parts> HideAlphaOnGrid;
    std::vector<std::vector<Ref<Object>>> CircleLevels;  ///< The first is the cannon's, and goes at level 5.

    /// For a template's builder: fills the lists above from the children of the descendant named "Env".
    void CollectParts();
    void SetRangeSize(float size);
    void ChangeParticleLevel();
    using RangeRing::FadeOutImmediate;

private:
    void Start() override;

    std::vector<Ref<Object>> _currentCircleLevels;
};

}  // namespace game
