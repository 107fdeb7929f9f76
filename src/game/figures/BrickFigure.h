#pragma once

#include "services/Prelude.h"

namespace game {

class AttackModule;
class Cannon;
class CannonRangeParticle;
class Figure;

/// One brick of a figure. It carries at most one tower, which is a child of the brick and so follows every move.
class BrickFigure : public Component {
public:
    bool hasCannon = false;
    Ref<game::AttackModule> cannon;  ///< The tower, of whatever kind.
    Template<CannonRangeParticle> cannonRangeParticle;
    Template<> trail;                ///< Follows a cannon that drops in.
    Template<> smoke;                ///< Where it lands.
    Template<BrickFigure> bareCopy;  ///< A brick that looks like this one and carries nothing.
    Ref<Object> CantPlaceObject;     ///< Shown while the figure floats after a turn that did not fit.
    bool hasAdditionalColl = false;  ///< The brick is not symmetric, so it turns on itself with the figure.

    bool HasAdditionalCollider() const { return hasAdditionalColl; }
    bool HasCannon() const { return hasCannon; }
    void SetHasCannon(bool value) { hasCannon = value; }
    /// The tower if it is a cannon, else empty.
    Ref<game::Cannon> Cannon() const;
    void SetCannon(Ref<game::Cannon> value);
    Ref<game::AttackModule> AttackModule() const { return cannon; }
    Ref<Object> CantPlaceVisual() const { return CantPlaceObject; }

    /// Mounts a cannon with its range ring; with `anim` it falls from the sky.
    void AddCannon(Ref<Figure> figure, Ref<game::Cannon> newCannon, bool anim);
    void SetModule(Ref<game::AttackModule> module) { cannon = module; }

private:
    void Start() override;
    /// A press on the brick is a press on its figure.
    void OnPointerDown() override;
    void FinishMounting(game::Cannon& mounted, Object& ring) const;
};

}  // namespace game
