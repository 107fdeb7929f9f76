/*
 * Turns a row of points into a strip of textured quads. `Draw` closes a loop, drops repeats,
 * rounds the corners if asked, and then places two edge vertices at each point, mitred between the
 * stretches on both sides. Repeats must go first, because a stretch without length has no
 * direction.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/DrawListBuilder.h"

namespace engine {
namespace {

std::vector<Vec3> WithoutRepeats(std::vector<Vec3> points) {
    const auto coincide = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    return points;
}

std::vector<Vec3> Rounded(const std::vector<Vec3>& points, float reach, int cornerVertices) {
    std::vector<Vec3> rounded{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3& corner = points[i];
        const Vec3 back = points[i - 1] - corner, on = points[i + 1] - corner;
        // Takes at most half of either stretch, so that the curves at its two ends do not overlap.
        const float cut = std::min({reach, Length(back) / 2, Length(on) / 2});
        const Vec3 entry = corner + Normalized(back) * cut, exit = corner + Normalized(on) * cut;
        // A corner within about 2.6 degrees of straight is left out altogether.
        if (glm::dot(Normalized(back), Normalized(on)) < -0.999f) continue;
        for (int step = 0; step <= cornerVertices + 1; ++step) {
            const float t = static_cast<float>(step) / (cornerVertices + 1);
            // A quadratic curve pulled towards the corner: with one corner vertex, t is 0, 0.5 and
            // 1, and the middle point is a quarter entry, half corner and a quarter exit.
            rounded.push_back(glm::mix(glm::mix(entry, corner, t), glm::mix(corner, exit, t), t));
        }
    }
    rounded.push_back(points.back());
    return WithoutRepeats(std::move(rounded));
}

/// From a point to the band's left edge, for a half width of 1. A stretch that is seen end on has no side of its own.
Vec3 Mitre(Vec3 sideBefore, Vec3 sideAfter) {
    const Vec3 sum = sideBefore + sideAfter;
    // Keeps the width even round a bend: at a right angle the mitre is 1.41 long. The floor stops
    // long spikes at sharp turns.
    return sum / std::max(1 + glm::dot(sideBefore, sideAfter), 0.5f);
}

}  // namespace

void Ribbon::Draw(DrawListBuilder& builder, const Material& material) const {
    std::vector<Vec3> way = points;
    if (loop && !way.empty()) way.push_back(way.front());
    way = WithoutRepeats(std::move(way));
    const float widest = std::max(startWidth, endWidth);
    if (way.size() < 2 || widest <= 0) return;
    if (cornerVertices > 0) way = Rounded(way, widest * 1.2f, cornerVertices);

    const std::size_t last = way.size() - 1;
    std::vector<float> distances{0};
    std::vector<Vec3> sides;
    for (std::size_t i = 0; i < last; ++i) {
        distances.push_back(distances.back() + Distance(way[i], way[i + 1]));
        sides.push_back(Normalized(glm::cross(way[i + 1] - way[i], normal)));
    }

    const Vec2 offset = material.ScrolledOffset(), tiling = material.tiling * textureScale;
    const auto edgesAt = [&](std::size_t i) {
        // `t` runs from 0 to 1 for width and colour, while `u` counts widths: a band 0.5 wide and
        // 2 long ends at 4, before tiling.
        const float t = distances[i] / distances.back(), u = distances[i] / widest;
        // At an open end the missing neighbour counts as zero, which leaves the other side at its
        // full length.
        const Vec3 before = i > 0 ? sides[i - 1] : (loop ? sides.back() : Vec3(0));
        const Vec3 after = i < last ? sides[i] : (loop ? sides.front() : Vec3(0));
        const Vec3 left = Mitre(before, after) * glm::mix(startWidth, endWidth, t) * 0.5f;
        const Vec4 color = Premultiplied(Lerp(startColor, endColor, t) * material.color, material.blend);
        return std::array{SheetVertex{way[i] - left, Vec2(u, 0) * tiling + offset, color},
                          SheetVertex{way[i] + left, Vec2(u, 1) * tiling + offset, color}};
    };

    Batch& sheet = builder.Sheet(material.texture, material);
    auto from = edgesAt(0);
    for (std::size_t i = 1; i <= last; ++i) {
        const auto to = edgesAt(i);
        sheet.AddQuad(from[0], to[0], to[1], from[1]);
        from = to;
    }
}

}  // namespace engine
