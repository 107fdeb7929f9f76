#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Shows a mesh at its object's place: `object.Add<MeshRenderer>(mesh)`.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr shown = nullptr, MaterialPtr shared = nullptr)
        : Renderer(std::move(shared)), mesh(std::move(shown)) {}

    MeshPtr mesh;  ///< Null shows nothing.

    void Draw(DrawListBuilder& builder) const override;
};

/// A new child of `parent` that shows a mesh.
MeshRenderer& AddModel(Object& parent, std::string name, MeshPtr mesh, Vec3 localPosition = {},
                       MaterialPtr material = nullptr);

}  // namespace engine
