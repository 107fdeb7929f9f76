#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

/// Simple polygons, given as their corners in order.
namespace engine::outline {

/// The same corners, counter-clockwise and without repeats. Throws when fewer than three are left.
std::vector<Vec2> Tidied(std::vector<Vec2> corners);
/// Of an edge of a counter-clockwise outline; unit length.
Vec2 OutwardNormal(Vec2 from, Vec2 to);
/// A tidy outline with every edge moved inwards.
std::vector<Vec2> Inset(const std::vector<Vec2>& corners, float distance);
/// Triangles that cover a tidy outline, as indices of its corners.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& corners);

}  // namespace engine::outline
