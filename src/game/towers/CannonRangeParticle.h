#pragma once

#include "game/towers/RangeRing.h"

namespace game {

class Figure;

/// The range ring of a cannon that a brick received later, from the booster or a merge.
class CannonRangeParticle : public RangeRing {
public:
    Ref<Figure> figure;  ///< Set by the brick before the ring starts.
    Parts particles;
    Parts _hideAlphaOnGrid;

private:
    void Start() override;
    void Reveal();
};

}  // namespace game
