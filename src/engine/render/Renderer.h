#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawListBuilder;

/// A component that shows something in the world while it is active and enabled.
class Renderer : public Listed<Renderer> {
public:
    /// May be shared with other renderers. Null is plain white.
    MaterialPtr material;

    /// A material that only this renderer uses: the first call replaces `material` with a copy.
    const MaterialPtr& OwnMaterial();
    /// Describes what is to be seen now.
    virtual void Draw(DrawListBuilder& builder) const = 0;

protected:
    explicit Renderer(MaterialPtr shared = nullptr) : material(std::move(shared)) {}
    const Material& MaterialOrDefault() const;

private:
    Ref<Material> _own;
};

}  // namespace engine
