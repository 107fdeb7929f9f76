/*
 * Gives a material's properties access by name. Names that match a field of Look reach it through
 * a pointer to member; other names go to the maps, where colours, floats and vectors share one
 * store of Vec4. It also numbers property names and works out the scrolled texture offset.
 */
#include "engine/render/Material.h"

#include <vector>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::string_view MainTexture = "_MainTexture";

// Null means that the look has no such field, and the callers then turn to the stored values.
Color Look::*ColorField(std::string_view name) {
    if (name == "_BaseColor" || name == "_Color") return &Look::color;
    return name == "_EmissionColor" ? &Look::emission : nullptr;
}

float Look::*FloatField(std::string_view name) {
    if (name == "_Recolor") return &Look::recolor;
    if (name == "_Gloss") return &Look::gloss;
    return name == "_Speed" ? &Look::speed : nullptr;
}

std::vector<std::string>& PropertyNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

MaterialPtr Material::Make(Look look) {
    return std::make_shared<Material>(std::move(look));
}

MaterialPtr Material::Lit(Color color) {
    return Make({.color = color});
}

MaterialPtr Material::Overlay(Color color) {
    return Make({.color = color, .lit = false, .blend = Blend::Alpha});
}

MaterialPtr Material::Clone() const {
    // Make receives only the Look part, so the stored values must be copied separately. The scroll
    // position is not carried over.
    MaterialPtr copy = Make(*this);
    copy->_values = _values;
    copy->_textures = _textures;
    return copy;
}

Color Material::GetColor(std::string_view name) const {
    if (const auto field = ColorField(name)) return this->*field;
    // Without this check an unset colour would read as GetVector's zero, a transparent black.
    if (!_values.contains(name)) return White;
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

void Material::SetColor(std::string_view name, Color value) {
    if (const auto field = ColorField(name)) {
        this->*field = value;
    } else {
        SetVector(name, {value.r, value.g, value.b, value.a});
    }
}

float Material::GetFloat(std::string_view name) const {
    const auto field = FloatField(name);
    return field ? this->*field : GetVector(name).x;
}

void Material::SetFloat(std::string_view name, float value) {
    if (const auto field = FloatField(name)) {
        this->*field = value;
    } else {
        // All four components are set, so 0.5 stored here reads back as a colour of (0.5, 0.5,
        // 0.5, 0.5).
        SetVector(name, Vec4(value));
    }
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? Vec4(0) : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    _values[std::string(name)] = value;
}

std::string Material::GetTexture(std::string_view name) const {
    if (name == MainTexture) return texture;
    const auto found = _textures.find(name);
    return found == _textures.end() ? std::string() : found->second;
}

void Material::SetTexture(std::string_view name, std::string file) {
    (name == MainTexture ? texture : _textures[std::string(name)]) = std::move(file);
}

int Material::PropertyId(std::string_view name) {
    std::vector<std::string>& names = PropertyNames();
    const auto index = std::ranges::find(names, name) - names.begin();
    // A new name's index equals the old size, which is where it is now appended. Names are not
    // removed, so numbers stay valid.
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

std::string Material::PropertyName(int id) {
    return PropertyNames().at(id);
}

// With the scroll at 0.9, a speed of 0.5 and 0.4 seconds gone, the sum 1.1 wraps to 0.1, which
// looks the same on a repeating texture.
Vec2 Material::ScrolledOffset() const {
    // Summed frame by frame, so that a change of speed does not make the texture jump.
    if (speed != 0) _scroll = static_cast<float>(std::fmod(_scroll + speed * (Time::Now() - _scrolledAt), 1.0));
    // Updated even at speed 0, or the time spent standing still would count as movement once the
    // speed changes.
    _scrolledAt = Time::Now();
    // Sampling at a lower u shifts the picture towards +u, hence the minus.
    return offset - Vec2(_scroll, 0);
}

}  // namespace engine
