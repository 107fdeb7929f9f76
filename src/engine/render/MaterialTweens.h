#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

/// Tweens of a material's properties. The material is the owner and the target; a null one throws.
/// The fields of lights, lines, trails and sprites need only `tween::Field`.
namespace engine::tween {

Tween MaterialColor(const MaterialPtr& material, Color end, float seconds, std::string property = "_BaseColor");
/// Moves only the alpha.
Tween MaterialFade(const MaterialPtr& material, float end, float seconds, std::string property = "_BaseColor");
Tween MaterialFloat(const MaterialPtr& material, float end, float seconds, std::string property);
Tween MaterialVector(const MaterialPtr& material, Vec4 end, float seconds, std::string property);
Tween MaterialOffset(const MaterialPtr& material, Vec2 end, float seconds);
Tween MaterialTiling(const MaterialPtr& material, Vec2 end, float seconds);

}  // namespace engine::tween
