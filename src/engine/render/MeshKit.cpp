/*
 * Builds a model from a list of pieces, each with its own vertices, placement and copies. Start or
 * Add appends a piece, and the adjusting calls then work on the last one: some edit its vertices
 * at once, while At, Turn, Scale and the copying calls only record transforms. Build applies those
 * transforms and merges the pieces into one mesh, leaving the kit unchanged.
 */
#include "engine/render/MeshKit.h"

#include <map>

#include "engine/math/Random.h"

namespace engine {
namespace {

/// The same for vertices that lie in one place.
std::uint64_t PlaceKey(Vec3 position) {
    std::uint64_t key = 0;
    // Rounds to about a thousandth of a unit and packs 21 bits per axis, so that tiny rounding
    // differences rarely separate two corners. The mask stops a negative number's sign bits from
    // spilling into the other axes. Coordinates about 2096 units apart wrap to the same key.
    for (int axis = 0; axis < 3; ++axis) key = key << 21 | (std::llround(position[axis] * 1000.37f) & 0x1fffff);
    return key;
}

/// Blends each colour from `start` where the measure is least to itself where it is greatest.
void BlendAlong(std::vector<Vertex>& vertices, Color start, float (*measure)(Vec3)) {
    float least = INFINITY, greatest = -INFINITY;
    for (const Vertex& vertex : vertices) {
        least = std::min(least, measure(vertex.position));
        greatest = std::max(greatest, measure(vertex.position));
    }
    for (Vertex& vertex : vertices) {
        // With heights from -0.5 to 0.5, a vertex at 0.25 goes three quarters of the way from the
        // start colour to its own.
        vertex.color = Lerp(start, vertex.color, InverseLerp(least, greatest, measure(vertex.position)));
    }
}

}  // namespace

MeshKit& MeshKit::Start(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, Color color) {
    // Only the vertices in use are kept: a software driver pays for each.
    Piece& piece = _pieces.emplace_back();
    constexpr std::uint32_t unused = ~0u;
    // Maps old indices to new ones in order of first use: 5, 2, 5 becomes 0, 1, 0, and only
    // vertices 5 and 2 are kept.
    std::vector<std::uint32_t> kept(vertices.size(), unused);
    for (std::uint32_t& index : indices) {
        if (kept[index] == unused) {
            kept[index] = static_cast<std::uint32_t>(piece.vertices.size());
            piece.vertices.push_back(vertices[index]);
        }
        index = kept[index];
    }
    piece.indices = std::move(indices);
    return Tint(color);
}

MeshKit::Piece& MeshKit::Last() {
    if (_pieces.empty()) throw std::logic_error("The mesh kit has no piece to adjust");
    // The reference holds only until another piece is added, as the vector may then move its
    // pieces.
    return _pieces.back();
}

MeshKit& MeshKit::Add(const MeshKit& kit) {
    return Add(kit.Build());
}

MeshKit& MeshKit::Add(const MeshPtr& mesh) {
    _pieces.push_back({mesh->Vertices(), mesh->Indices()});
    return *this;
}

MeshKit& MeshKit::At(Vec3 position) {
    Last().position += position;
    return *this;
}

MeshKit& MeshKit::Turn(Vec3 degrees) {
    // Multiplied from the left, so a later turn acts about the fixed axes, after the earlier ones.
    Last().rotation = Euler(degrees) * Last().rotation;
    return *this;
}

MeshKit& MeshKit::Scale(Vec3 factors) {
    Last().scale *= factors;
    return *this;
}

MeshKit& MeshKit::Repeat(const std::vector<Mat4>& transforms) {
    std::vector<Mat4> copies;
    for (const Mat4& transform : transforms) {
        // Every existing copy is repeated, so MirrorX followed by Around(4) yields eight.
        for (const Mat4& copy : Last().copies) copies.push_back(transform * copy);
    }
    Last().copies = std::move(copies);
    return *this;
}

MeshKit& MeshKit::MirrorX() {
    // The identity keeps the original beside its image.
    return Repeat({Mat4(1), Compose({}, NoRotation, {-1, 1, 1})});
}

MeshKit& MeshKit::MirrorZ() {
    return Repeat({Mat4(1), Compose({}, NoRotation, {1, 1, -1})});
}

MeshKit& MeshKit::Around(int count) {
    std::vector<Mat4> turns;
    turns.reserve(count);
    // A count of 4 turns by 0, 90, 180 and 270 degrees. A count of 0 leaves no copies, and Build
    // then skips the piece.
    for (int i = 0; i < count; ++i) turns.push_back(glm::mat4_cast(AngleAxis(360.0f * i / count, Up)));
    return Repeat(turns);
}

MeshKit& MeshKit::Flat() {
    Piece& piece = Last();
    std::vector<Vertex> separate;
    // Giving each index its own vertex stops triangles from sharing normals; a cube's 8 shared
    // corners become 36 vertices.
    for (std::uint32_t& index : piece.indices) {
        separate.push_back(piece.vertices[index]);
        index = static_cast<std::uint32_t>(separate.size() - 1);
    }
    piece.vertices = std::move(separate);
    RecalculateNormals(piece.vertices, piece.indices);
    return *this;
}

MeshKit& MeshKit::Smooth() {
    // Sums the present normals of vertices in one place without merging them, so their colours and
    // texture coordinates may still differ.
    std::map<std::uint64_t, Vec3> sums;
    for (const Vertex& vertex : Last().vertices) sums[PlaceKey(vertex.position)] += vertex.normal;
    for (Vertex& vertex : Last().vertices) {
        const Vec3 mean = Normalized(sums[PlaceKey(vertex.position)]);
        // Opposite normals, as on two sheets back to back, cancel out; those vertices keep their
        // own.
        if (mean != Vec3(0)) vertex.normal = mean;
    }
    return *this;
}

MeshKit& MeshKit::Rough(float amount, int seed) {
    for (Vertex& vertex : Last().vertices) {
        // Seeded by place, so that vertices lying together move together and the surface does not
        // crack open.
        Random random(PlaceKey(vertex.position) * 31 + static_cast<std::uint64_t>(seed));
        vertex.position += random.InsideUnitSphere() * amount;
    }
    return Flat();
}

MeshKit& MeshKit::Gradient(Color bottom) {
    // Measured in the piece's own coordinates, so At, Turn and Scale do not affect the blend.
    BlendAlong(Last().vertices, bottom, [](Vec3 position) { return position.y; });
    return *this;
}

MeshKit& MeshKit::RadialGradient(Color inner) {
    BlendAlong(Last().vertices, inner, [](Vec3 position) { return std::hypot(position.x, position.z); });
    return *this;
}

MeshKit& MeshKit::Tint(Color color) {
    for (Vertex& vertex : Last().vertices) vertex.color = vertex.color * color;
    return *this;
}

MeshKit& MeshKit::Glow(float amount) {
    for (Vertex& vertex : Last().vertices) vertex.glow = amount;
    return *this;
}

MeshPtr MeshKit::Build() const {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Piece& piece : _pieces) {
        for (const Mat4& copy : piece.copies) {
            // Read from the right: scale, turn, move, then copy. This is why the order of the
            // calls between those kinds does not matter.
            const Mat4 place = copy * Compose(piece.position, piece.rotation, piece.scale);
            const Vec3 x = place[0], y = place[1], z = place[2];
            // Negative when the axes have become left-handed, as after MirrorX. Two mirrorings
            // cancel out.
            const bool mirrored = glm::dot(glm::cross(x, y), z) < 0;
            // The cofactors turn normals as the inverse would, and exist for a flattened piece too.
            const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));

            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (Vertex vertex : piece.vertices) {
                // In a mirrored placement the cofactors also flip the normal, so it is negated
                // beforehand to keep pointing outwards.
                const Vec3 normal = cofactors * (mirrored ? -vertex.normal : vertex.normal);
                if (normal != Vec3(0)) vertex.normal = glm::normalize(normal);
                vertex.position = place * Vec4(vertex.position, 1);
                vertices.push_back(vertex);
            }
            // The piece's indices count from 0 and must be shifted past the vertices already
            // merged.
            for (const std::uint32_t index : piece.indices) indices.push_back(first + index);
            // Mirroring turns triangles inside out. Reversing the whole run flips each one back: 0
            // 1 2 3 4 5 becomes 5 4 3 and 2 1 0.
            if (mirrored) std::reverse(indices.end() - std::ssize(piece.indices), indices.end());
        }
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace engine
