/*
 * Queues a mesh for drawing at its object's world transform, with the renderer's material or the
 * default one; `AddModel` creates a child object and gives it such a renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawListBuilder.h"

namespace engine {

void MeshRenderer::Draw(DrawListBuilder& builder) const {
    const Material& look = MaterialOrDefault();
    if (mesh) builder.AddMesh(mesh, GetObject().LocalToWorld(), look, look.color, look.blend);
}

MeshRenderer& AddModel(Object& parent, std::string name, MeshPtr mesh, Vec3 localPosition, MaterialPtr material) {
    return parent.AddChild(std::move(name), localPosition).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace engine
