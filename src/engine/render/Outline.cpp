/*
 * Readies polygons for meshes. `Tidied` comes first: it removes repeats and makes the corners run
 * counter-clockwise. The other functions rely on both, because outwards is taken as the right of
 * an edge and an ear must turn left.
 */
#include "engine/render/Outline.h"

#include <numeric>
#include <stdexcept>

namespace engine::outline {
namespace {

/// Positive when the way from a through b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A corner on the triangle's border spoils the ear too, but one in the same place as a, b or c
// does not.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, const std::vector<Vec2>& corners) {
    return Turn(a, b, c) > 0 && std::ranges::none_of(corners, [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

}  // namespace

std::vector<Vec2> Tidied(std::vector<Vec2> corners) {
    const auto coincide = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
    if (corners.size() > 1 && coincide(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() < 3) throw std::invalid_argument("An outline needs three corners");

    float area = 0;
    // A fan from the first corner sums to twice the signed area, of which only the sign counts.
    for (std::size_t i = 2; i < corners.size(); ++i) area += Turn(corners[0], corners[i - 1], corners[i]);
    if (area < 0) std::ranges::reverse(corners);
    return corners;
}

Vec2 OutwardNormal(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

std::vector<Vec2> Inset(const std::vector<Vec2>& corners, float distance) {
    std::vector<Vec2> inset;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec2 before = OutwardNormal(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = OutwardNormal(corners[i], corners[(i + 1) % count]);
        // Moves the corner to where the two shifted edges meet: for a distance of 0.1, a square's
        // corner at (0, 0) goes to (0.1, 0.1). The floor limits how far a very sharp corner shoots
        // inwards.
        inset.push_back(corners[i] - (before + after) * distance / std::max(1 + glm::dot(before, after), 0.2f));
    }
    return inset;
}

std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& corners) {
    std::vector<std::uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    // `misses` counts the corners tried since the last ear. A whole round without one ends the
    // loop, so an outline that crosses itself may stay partly uncovered.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at];
        const std::uint32_t c = left[(at + 1) % left.size()];
        if (IsEar(corners[a], corners[b], corners[c], corners)) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace engine::outline
