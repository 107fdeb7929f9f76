#include "engine/render/Renderer.h"

namespace engine {

const MaterialPtr& Renderer::OwnMaterial() {
    if (!material || _own != material.get()) {
        material = MaterialOrDefault().Clone();
        _own = material.get();
    }
    return material;
}

const Material& Renderer::MaterialOrDefault() const {
    // Never destroyed, so that it cannot outlive the register of identities.
    static const Material* const plain = new Material();
    return material ? *material : *plain;
}

}  // namespace engine
