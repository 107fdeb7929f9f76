#pragma once

#include <memory>
#include <span>

#include "game/towers/BulletType.h"
#include "services/Prelude.h"

/// What the kinds of tower do alike.
namespace game {

class Figure;

/// Swells the models and lights the effects for the cannon boost, or undoes that.
void ShowBoost(bool boosted, std::span<const Ref<Object>> models, std::span<const Ref<Object>> effects);

/// The own range ring of a mortar or a coil.
void FadeTowerRing(const std::shared_ptr<Material>& material, bool visible);

/// Lets a mortar or a coil fall to `height` above its brick.
void DropOntoBrick(Object& tower, float height, const Curve& ease);

/// A mortar or a coil takes fire and poison from the cell under its figure, but not frost.
BulletType HeavyBulletType(const Figure& figure);

}  // namespace game
