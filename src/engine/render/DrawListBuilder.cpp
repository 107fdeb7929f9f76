/*
 * Groups mesh instances and loose triangles into batches, kept in a map whose key order is the
 * drawing order. AddMesh skips what is out of view and packs the rest as instances, while Sheet
 * and ParticleSheet hand out a batch for the caller to fill. Such a reference stays good while
 * further batches are added, but not past TakeBatches, which empties the map and does the sorting
 * that keys cannot express.
 */
#include "engine/render/DrawListBuilder.h"

namespace engine {
namespace {

constexpr std::string_view ParticleAtlas = "textures/particles.svg";
/// How far outside the view something may stand and still throw its shadow into it, in world units.
constexpr float ShadowReach = 4;

Vec3 PositionOf(const MeshInstance& instance) {
    return {instance.rows[0].w, instance.rows[1].w, instance.rows[2].w};
}

/// About how high a batch reaches.
float TopOf(const Batch& batch) {
    // Row 1 gives the world's y. Only the first instance and one corner are measured, so a turned
    // mesh may reach higher; the result decides order, not visibility.
    return glm::dot(batch.instances.front().rows[1], Vec4(batch.mesh->Max(), 1));
}

}  // namespace

Vec4 Premultiplied(Color color, float additive) {
    // Red at alpha 0.5 gives (0.5, 0, 0, 0.5) when covering and (0.5, 0, 0, 0) when additive, so
    // the latter hides nothing behind it.
    return Vec4(color.r, color.g, color.b, 1 - additive) * Clamp01(color.a);
}

Vec4 Premultiplied(Color color, Blend blend) {
    return Premultiplied(color, blend == Blend::Additive ? 1.0f : 0.0f);
}

void DrawListBuilder::AddMesh(const MeshPtr& mesh, const Mat4& place, const Material& material, Color color,
                              Blend blend) {
    const bool blended = blend != Blend::Opaque;
    const bool castsShadows = material.castShadows && !blended;
    if (mesh->Indices().empty() || (blended && color.a <= 0)) return;
    // Casters stay in up to ShadowReach beyond the view, as their shadows may still fall inside
    // it.
    if (!IsNearView(*mesh, place, castsShadows ? ShadowReach : 0)) return;

    // Solids leave their order at 0, so that materials differing only there share a batch. The key
    // merely views the texture's name, so that string must stay alive and unchanged until
    // TakeBatches.
    const Key key{.onTop = material.onTop,
                  .blended = blended,
                  .order = blended ? material.order : 0,
                  .stage = blended ? Stage::BlendedMesh : Stage::Solid,
                  .shadowless = !castsShadows,
                  .meshSerial = mesh->Serial(),
                  .mirrored = glm::determinant(glm::mat3(place)) < 0,
                  .texture = material.texture};
    // glm indexes by column, so the transpose makes rows[i] a row. The fourth row is dropped,
    // which suits affine placements only.
    const Mat4 rows = glm::transpose(place);
    const Color emission = material.emission;
    BatchFor(key, mesh).instances.push_back(
        {.rows = {rows[0], rows[1], rows[2]},
         .color = {color.r, color.g, color.b, Clamp01(color.a)},
         .emissionAndRecolor = {emission.r, emission.g, emission.b, material.recolor},
         .tilingAndOffset = {material.tiling, material.ScrolledOffset()},
         .gloss = material.gloss,
         .unlit = material.lit ? 0.0f : 1.0f,
         .cover = blend == Blend::Additive ? 0.0f : 1.0f});
}

Batch& DrawListBuilder::Sheet(std::string_view texture, const Material& material) {
    // Mesh serials start at 1, so 0 marks a batch without a mesh.
    return BatchFor({material.onTop, true, material.order, Stage::Sheet, true, 0, false, texture}, nullptr);
}

Batch& DrawListBuilder::ParticleSheet(const Material& material) {
    return BatchFor({material.onTop, true, material.order, Stage::Particles, true, 0, false, ParticleAtlas}, nullptr);
}

Batch& DrawListBuilder::BatchFor(const Key& key, const MeshPtr& mesh) {
    const auto [entry, isNew] = _batches.try_emplace(key);
    if (isNew) entry->second = {mesh, std::string(key.texture), key.blended, !key.shadowless, key.onTop, key.mirrored};
    return entry->second;
}

bool DrawListBuilder::IsNearView(const Mesh& mesh, const Mat4& place, float margin) const {
    const glm::mat3 axes(place);
    const Vec3 half = (mesh.Max() - mesh.Min()) * 0.5f;
    const Vec3 offset = Vec3(place * Vec4(mesh.Min() + half, 1)) - _view.position;
    // Half the box's extent along a view axis: the dot products with the box's axes, made
    // positive, weigh its half size. A unit cube seen squarely reaches 0.5; with a half view of 8
    // and a margin of 4 it counts up to 12.5 from the centre.
    const auto reachAlong = [&](Vec3 axis) { return glm::dot(glm::abs(axis * axes), half); };
    const Vec2 reach(reachAlong(_view.right), reachAlong(_view.up));
    const Vec2 distance = glm::abs(Vec2(glm::dot(offset, _view.right), glm::dot(offset, _view.up)));
    // A reach of 0 both ways, as after scaling to nothing, leaves nothing to draw. Depth is not
    // tested.
    return reach != Vec2(0) && glm::all(glm::lessThanEqual(distance, _view.halfSize + reach + margin));
}

std::vector<Batch> DrawListBuilder::TakeBatches() {
    std::vector<Batch> batches;
    for (auto& [key, batch] : _batches) {
        // A sheet that was asked for but never filled is dropped here.
        if (batch.instances.empty() && batch.triangles.empty()) continue;
        if (batch.blended) {
            const auto depth = [this](const MeshInstance& one) { return glm::dot(PositionOf(one), _view.forward); };
            // Farthest first, so that nearer surfaces blend over farther ones; equal depths keep
            // the order in which they were added.
            std::ranges::stable_sort(batch.instances, std::greater(), depth);
        }
        batches.push_back(std::move(batch));
    }
    _batches.clear();

    // High before low, so that the ground is not shaded where something stands on it.
    const auto solidsEnd = std::ranges::find_if(batches, [](const Batch& one) { return one.blended || one.onTop; });
    // False sorts before true in the keys, so solids that are not on top lead the list. Only they
    // may be reordered; the rest depends on its key order.
    std::ranges::stable_sort(batches.begin(), solidsEnd, std::greater(), TopOf);
    return batches;
}

}  // namespace engine
