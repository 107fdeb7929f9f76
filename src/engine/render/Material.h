#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Tracked.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

enum class Blend {
    Opaque,
    Alpha,     ///< Drawn after everything opaque; hides nothing behind it and casts no shadow.
    Additive,  ///< The same, but only ever brightens.
};

/// How a surface looks. Colours, `recolor`, `gloss` and the texture's placement travel with each instance, so materials
/// that differ only in those still share a draw call.
struct Look {
    Color color = White;     ///< Multiplies the vertex colours. "_BaseColor" or "_Color".
    Color emission = Black;  ///< Added after lighting, as for a flash. "_EmissionColor".
    /// At 1 the vertex colours give only light and dark, and `color` the hue: ice, gold. "_Recolor".
    float recolor = 0;
    float gloss = 0.25f;  ///< Strength of the sun's highlight, 0 to 1. "_Gloss".
    bool lit = true;
    Blend blend = Blend::Opaque;
    bool castShadows = true;  ///< Switch it off for the ground: it saves drawing that twice.
    bool onTop = false;       ///< Never hidden by the scene.
    int order = 0;  ///< Among blended surfaces, higher is drawn later. Lines come after meshes of their order.
    /// An SVG file under assets, such as "textures/chevron.svg"; it repeats. Empty for none. "_MainTexture".
    std::string texture;
    Vec2 offset{0};
    Vec2 tiling{1};
    float speed = 0;  ///< Repeats per second of engine time that the texture moves towards +u. "_Speed".
};

/// A look that renderers share, and that can be read and written by property name. It can own tweens.
/// Names that the look does not know are simply kept, for whoever else reads them; unset ones read as zero or white.
class Material : public Tracked, public Look {
public:
    explicit Material(Look look = {}) : Look(std::move(look)) {}

    /// `Material::Make({.color = gold, .recolor = 1})`
    static std::shared_ptr<Material> Make(Look look = {});
    static std::shared_ptr<Material> Lit(Color color = White);
    /// Unlit and blended by alpha: markers, previews, rings.
    static std::shared_ptr<Material> Overlay(Color color = White);
    std::shared_ptr<Material> Clone() const;

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    std::string GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::string file);

    /// The number that stands for a property's name, and back. An unknown number throws.
    static int PropertyId(std::string_view name);
    static std::string PropertyName(int id);

    /// `offset` plus how far `speed` has moved the texture by now.
    Vec2 ScrolledOffset() const;

private:
    std::map<std::string, Vec4, std::less<>> _values;
    std::map<std::string, std::string, std::less<>> _textures;
    mutable float _scroll = 0;
    mutable double _scrolledAt = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
