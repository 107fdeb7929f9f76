/*
 * Builds game-time tweens for the values of a material, both its fixed fields and the properties
 * reached by name. Fixed fields go to `tween::Field`; named ones are read and written through the
 * material's getters and setters at each step, by `ByName` or by functions made on the spot.
 * Texture tiling and offset share one vector, which `TexturePlacement` splits. The material is
 * held by reference and has to outlive the tween, while names are copied.
 */
#include "engine/render/Material.h"
#include "services/time/GameTimeTweenWorld.h"
#include "services/time/TweenShapes.h"

namespace services::GameTimeTween {
namespace {

/// A value of a material that is read and written by name.
template <class T>
Tween ByName(Material& target, T (Material::*get)(std::string_view) const, void (Material::*set)(std::string_view, T),
             const std::string& name, T endValue, float duration) {
    // The capture copies the string behind `name`, so the caller's `Property` may be gone by the
    // time the tween runs. `T` is deduced from the getter, the setter and the end value together,
    // so all three must agree on it exactly.
    return OnGameTime(tween::To<T>(
        target, [=, &target] { return (target.*get)(name); }, [=, &target](T value) { (target.*set)(name, value); },
        endValue, duration));
}

/// The main texture's placement is `field`. Any other's is half of the vector NAME_ST: tiling, then offset.
Tween TexturePlacement(Material& target, Vec2& field, int half, const std::string& name, Vec2 endValue,
                       float duration) {
    if (name == "_MainTexture") return OnGameTime(tween::Field(target, field, endValue, duration));
    // `half` picks the pair: 0 gives components 0 and 1, the tiling, and 1 gives components 2 and
    // 3, the offset.
    const auto get = [=, &target] {
        const Vec4 both = target.GetVector(name + "_ST");
        return Vec2(both[2 * half], both[2 * half + 1]);
    };
    // Reads the vector afresh before writing it back, so the other half keeps its latest value.
    // That lets a tiling tween and an offset tween run on the same texture together; with a vector
    // saved at the start, each would undo the other's work.
    const auto set = [=, &target](Vec2 value) {
        Vec4 both = target.GetVector(name + "_ST");
        both[2 * half] = value.x;
        both[2 * half + 1] = value.y;
        target.SetVector(name + "_ST", both);
    };
    return OnGameTime(tween::To<Vec2>(target, get, set, endValue, duration));
}

}  // namespace

// Resolves the id to its name at once, so the tweens deal with names alone.
Property::Property(int id) : name(Material::PropertyName(id)) {}

// Materials

Tween Color(Material& target, engine::Color endValue, float duration) {
    return OnGameTime(tween::Field(target, target.color, endValue, duration));
}

Tween Color(Material& target, engine::Color endValue, const Property& property, float duration) {
    return ByName(target, &Material::GetColor, &Material::SetColor, property.name, endValue, duration);
}

Tween Fade(Material& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.color.a, endValue, duration));
}

Tween Fade(Material& target, float endValue, const Property& property, float duration) {
    // Takes the colour anew at each step and replaces its alpha, so another tween may change the
    // rest of that colour at the same time.
    return OnGameTime(tween::To<float>(
        target, [=, &target] { return target.GetColor(property.name).a; },
        [=, &target](float alpha) { target.SetColor(property.name, target.GetColor(property.name).WithAlpha(alpha)); },
        endValue, duration));
}

Tween FloatProperty(Material& target, float endValue, const Property& property, float duration) {
    return ByName(target, &Material::GetFloat, &Material::SetFloat, property.name, endValue, duration);
}

Tween Offset(Material& target, Vec2 endValue, float duration) {
    return OnGameTime(tween::Field(target, target.offset, endValue, duration));
}

Tween Offset(Material& target, Vec2 endValue, const std::string& property, float duration) {
    // For a texture called "_Detail" this moves components 2 and 3 of "_Detail_ST"; for
    // "_MainTexture" it moves `target.offset`.
    return TexturePlacement(target, target.offset, 1, property, endValue, duration);
}

Tween Tiling(Material& target, Vec2 endValue, float duration) {
    return OnGameTime(tween::Field(target, target.tiling, endValue, duration));
}

Tween Tiling(Material& target, Vec2 endValue, const std::string& property, float duration) {
    // Half 0 is the tiling, and the field passed beside it must be the matching one, since `half`
    // is ignored for the main texture.
    return TexturePlacement(target, target.tiling, 0, property, endValue, duration);
}

Tween Vector(Material& target, Vec4 endValue, const Property& property, float duration) {
    return ByName(target, &Material::GetVector, &Material::SetVector, property.name, endValue, duration);
}

Tween BlendableColor(Material& target, engine::Color endValue, float duration) {
    return OnGameTime(BlendField(target, target.color, endValue, duration));
}

Tween BlendableColor(Material& target, engine::Color endValue, const Property& property, float duration) {
    // The named colour has no field to refer to, so `BlendColor` gets a getter and a setter in
    // place of the `BlendField` used above.
    return OnGameTime(BlendColor(
        target, [=, &target] { return target.GetColor(property.name); },
        [=, &target](engine::Color value) { target.SetColor(property.name, value); }, endValue, duration));
}

}  // namespace services::GameTimeTween
