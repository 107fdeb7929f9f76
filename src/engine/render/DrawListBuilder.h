#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

/// A colour as a sheet's vertices hold it. `additive` runs from 0, covering, to 1, only brightening.
Vec4 Premultiplied(Color color, float additive);
Vec4 Premultiplied(Color color, Blend blend);

/// Gathers what the renderers show into as few batches as it can, and puts those in order.
class DrawListBuilder {
public:
    explicit DrawListBuilder(const View& view) : _view(view) {}

    const View& GetView() const { return _view; }

    /// `color` and `blend` stand in for the material's. What can be seen neither itself nor by its shadow is left out.
    void AddMesh(const MeshPtr& mesh, const Mat4& place, const Material& material, Color color, Blend blend);
    /// The batch for loose triangles with that texture and the material's place in the order.
    Batch& Sheet(std::string_view texture, const Material& material);
    /// The same for particles, which come after the other sheets of their order.
    Batch& ParticleSheet(const Material& material);

    std::vector<Batch> TakeBatches();

private:
    enum class Stage { Solid, BlendedMesh, Sheet, Particles };

    /// What a batch's members have in common. Batches are drawn in the order of their keys.
    struct Key {
        bool onTop;
        bool blended;
        int order;
        Stage stage;
        bool shadowless = true;
        std::uint32_t meshSerial = 0;
        bool mirrored = false;
        std::string_view texture;

        // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on a defaulted comparison.
        auto operator<=>(const Key&) const = default;
    };

    Batch& BatchFor(const Key& key, const MeshPtr& mesh);
    bool IsNearView(const Mesh& mesh, const Mat4& place, float margin) const;

    View _view;
    std::map<Key, Batch> _batches;
};

}  // namespace engine
