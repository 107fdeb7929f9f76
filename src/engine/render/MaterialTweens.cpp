/*
 * Builds tweens that drive a material's properties. The named ones pair a getter with a setter and
 * pass both to To; offset and tiling are plain fields and go through Field. In either case the
 * material is passed as the target, after Checked has refused a null pointer.
 */
#include "engine/render/MaterialTweens.h"

namespace engine::tween {
namespace {

/// The tween dies with the material, so its functions may hold a plain reference.
Material& Checked(const MaterialPtr& material) {
    if (!material) ThrowEmptyRef(typeid(Material*));
    return *material;
}

}  // namespace

Tween MaterialColor(const MaterialPtr& material, Color end, float seconds, std::string property) {
    Material& target = Checked(material);
    // The name is captured by value, since the functions are used after this call has returned.
    // They refer to the material itself and do not keep it alive.
    const auto get = [&target, property] { return target.GetColor(property); };
    const auto set = [&target, property](Color value) { target.SetColor(property, value); };
    return To<Color>(target, get, set, end, seconds);
}

Tween MaterialFade(const MaterialPtr& material, float end, float seconds, std::string property) {
    Material& target = Checked(material);
    const auto get = [&target, property] { return target.GetColor(property).a; };
    const auto set = [&target, property](float alpha) {
        // The colour is read anew at each step, so that red, green and blue changed meanwhile by
        // others survive the fade.
        target.SetColor(property, target.GetColor(property).WithAlpha(alpha));
    };
    return To<float>(target, get, set, end, seconds);
}

Tween MaterialFloat(const MaterialPtr& material, float end, float seconds, std::string property) {
    Material& target = Checked(material);
    // A name that is neither a field of the look nor set before starts from 0.
    const auto get = [&target, property] { return target.GetFloat(property); };
    const auto set = [&target, property](float value) { target.SetFloat(property, value); };
    return To<float>(target, get, set, end, seconds);
}

Tween MaterialVector(const MaterialPtr& material, Vec4 end, float seconds, std::string property) {
    Material& target = Checked(material);
    const auto get = [&target, property] { return target.GetVector(property); };
    const auto set = [&target, property](Vec4 value) { target.SetVector(property, value); };
    return To<Vec4>(target, get, set, end, seconds);
}

Tween MaterialOffset(const MaterialPtr& material, Vec2 end, float seconds) {
    Material& target = Checked(material);
    // ScrolledOffset adds the scroll to this field, so the tween and a speed work together.
    return Field(target, target.offset, end, seconds);
}

Tween MaterialTiling(const MaterialPtr& material, Vec2 end, float seconds) {
    Material& target = Checked(material);
    return Field(target, target.tiling, end, seconds);
}

}  // namespace engine::tween
