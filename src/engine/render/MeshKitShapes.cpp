/*
 * Builds the vertices and indices of shapes and hands them to `Start`. `BevelledBox` joins the
 * corners of a box, `Spin` turns a profile of knots about the y axis, and `Extrude` and `Polygon`
 * fill an outline with triangles. Rods and ellipsoids are made in a kit of their own, which is
 * then added to this one. Geometry collects in a `Surface`, which takes the winding from the
 * normals, so normals must be right while corners may run either way round.
 */
#include "engine/render/MeshKit.h"
#include "engine/render/Outline.h"

namespace engine {
namespace {

/// Bends of an outline are sharp when the cosine between its normals is below this: just over 40 degrees.
constexpr float CreaseCosine = 0.76f;

/// Triangles that turn themselves to face the way their corners' normals do.
struct Surface {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t Count() const { return static_cast<std::uint32_t>(vertices.size()); }

    std::uint32_t Corner(Vec3 position, Vec3 normal, Vec2 uv = {}) {
        vertices.push_back({.position = position, .normal = normal, .uv = uv});
        return Count() - 1;
    }

    // The cross product's length is twice the area, so a triangle without area is dropped. Poles,
    // zero bevels and doubled rows rely on this. When the face looks against the sum of its three
    // normals, two corners change places.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vertex &p = vertices[a], &q = vertices[b], &r = vertices[c];
        const Vec3 facing = glm::cross(q.position - p.position, r.position - p.position);
        if (glm::length(facing) < 1e-9f) return;
        if (glm::dot(facing, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }

    // The corners must follow one another round the edge, since the cut runs from a to c. If one
    // side has no length, one triangle vanishes and the other still fills the shape.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// Makes a texture cover it once, seen from above.
    void MapFromAbove() {
        Vec2 low(INFINITY), high(-INFINITY);
        for (Vertex& vertex : vertices) {
            vertex.uv = {vertex.position.x, vertex.position.z};
            low = glm::min(low, vertex.uv);
            high = glm::max(high, vertex.uv);
        }
        for (Vertex& vertex : vertices) vertex.uv = (vertex.uv - low) / glm::max(high - low, Vec2(1e-6f));
    }
};

/// A point of an outline. Two in one place make a sharp edge.
struct Knot {
    Vec2 point;
    Vec2 normal;
};

/// Each corner of the box has a vertex for each of its faces. A bevel spans those of two faces, and so shades as if it
/// were round at no further cost.
Surface BevelledBox(Vec3 size, float bevel, bool underside) {
    const Vec3 half = size * 0.5f;
    // A bevel takes room at both ends of a side, hence half the size. Without an underside only
    // the top is bevelled in height, so there it may use all of it.
    bevel = std::min({bevel, half.x, half.z, underside ? half.y : size.y});
    Surface box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 inset(bevel, underside || sign.y > 0 ? bevel : 0, bevel);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = sign[axis];
            const Vec2 across(sign[axis == 0 ? 2 : 0], sign[axis == 1 ? 2 : 1]);
            // Pulls the corner in on every axis, then pushes it back out along the face's own. For
            // a cube of size 2 with bevel 0.25, corner 7 and the x face give (1, 0.75, 0.75).
            box.Corner(sign * (half - inset) + normal * inset, normal, across * 0.5f + 0.5f);
        }
    }

    const auto at = [](int corner, int axis) { return static_cast<std::uint32_t>(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        const bool open = !underside && !(corner & 2);
        if (!open) box.Triangle(at(corner, 0), at(corner, 1), at(corner, 2));
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const int along = 1 << axis, alongU = 1 << u, alongV = 1 << v;
            // Of a face's four corners only the one lowest on u and v draws it, so no face is
            // doubled. An open bottom loses its y face.
            if (!(corner & (alongU | alongV)) && !(open && axis == 1)) {
                box.Quad(at(corner, axis), at(corner | alongU, axis), at(corner | alongU | alongV, axis),
                         at(corner | alongV, axis));
            }
            // An edge strip is drawn from the low end of its edge, between the faces of u and v.
            // Of the edges that start at an open bottom only the upright ones remain.
            if (!(corner & along) && !(open && axis != 1)) {
                box.Quad(at(corner, u), at(corner, v), at(corner | along, v), at(corner | along, u));
            }
        }
    }
    return box;
}

// Each knot becomes a ring of vertices, and neighbouring rings are joined by quads. Two knots in
// one place give a band without area, which is dropped, so their normals stay apart. The v
// coordinate follows the knot's number, not the length along the profile.
Surface Spin(const std::vector<Knot>& profile, int sides) {
    const auto columns = static_cast<std::uint32_t>(std::max(sides, 3));
    Surface solid;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const auto [point, normal] = profile[row];
        // There is one column more than sides: the last lies on the first but has u = 1 instead of
        // 0, so a texture does not run backwards over the closing side.
        for (std::uint32_t column = 0; column <= columns; ++column) {
            // Half a side round, so that four sides make a square that is not turned.
            const float angle = 2 * Pi * (static_cast<float>(column % columns) + 0.5f) / columns;
            const Vec3 out(std::sin(angle), 0, -std::cos(angle));
            const Vec2 uv(static_cast<float>(column) / columns, row / std::max(profile.size() - 1.0f, 1.0f));
            const std::uint32_t here = solid.Corner(out * point.x + Up * point.y, out * normal.x + Up * normal.y, uv);
            if (row > 0 && column > 0) solid.Quad(here - columns - 2, here - columns - 1, here, here - 1);
        }
    }
    return solid;
}

// A gentle bend gets one shared normal; a sharp one gets a knot for each side, in the order of the
// outline. A turn of 30 degrees (cosine 0.87) is smoothed, a right angle (cosine 0) is not.
void AddBend(std::vector<Knot>& knots, Vec2 point, Vec2 before, Vec2 after) {
    if (glm::dot(before, after) > CreaseCosine) {
        knots.push_back({point, glm::normalize(before + after)});
    } else {
        knots.insert(knots.end(), {{point, before}, {point, after}});
    }
}

/// Adds part of a circle; angles are degrees from +x towards +y.
void AddArc(std::vector<Knot>& knots, Vec2 centre, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(glm::mix(from, to, static_cast<float>(step) / steps));
        Vec2 normal(std::cos(angle), std::sin(angle));
        // In floats the cosine of 90 degrees is not exactly 0. Snapping it puts a pole on the
        // axis, where its ring shrinks to a point.
        if (std::abs(normal.x) < 1e-5f) normal.x = 0;
        knots.push_back({centre + normal * radius, normal});
    }
}

int QuarterSteps(int sides) {
    return std::max(2, sides / 4);
}

}  // namespace

MeshKit& MeshKit::Box(Vec3 size, Color color, float bevel) {
    Surface box = BevelledBox(size, bevel, true);
    return Start(std::move(box.vertices), std::move(box.indices), color);
}

MeshKit& MeshKit::Slab(Vec3 size, Color color, float bevel) {
    Surface slab = BevelledBox(size, bevel, false);
    return Start(std::move(slab.vertices), std::move(slab.indices), color);
}

MeshKit& MeshKit::Cylinder(float radius, float height, Color color, int sides, float bevel) {
    return Cone(radius, radius, height, color, sides, bevel);
}

MeshKit& MeshKit::Cone(float bottomRadius, float topRadius, float height, Color color, int sides, float bevel) {
    const Vec2 foot(bottomRadius, -height / 2), head(topRadius, height / 2);
    const Vec2 wall = head == foot ? Vec2(1, 0) : outline::OutwardNormal(foot, head);
    const Vec2 rise(-wall.y, wall.x), down(0, -1), up(0, 1);
    // These limits keep a rim from crossing the axis and the two bevels from overlapping on the
    // wall. A radius of 0 gives a tip without a bevel.
    const float low = std::min({bevel, bottomRadius, height / 2}), high = std::min({bevel, topRadius, height / 2});
    Surface cone = Spin({{{0, foot.y}, down},
                         {foot - Vec2(low, 0), down},
                         {foot + rise * low, wall},
                         {head - rise * high, wall},
                         {head - Vec2(high, 0), up},
                         {{0, head.y}, up}},
                        sides);
    return Start(std::move(cone.vertices), std::move(cone.indices), color);
}

MeshKit& MeshKit::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    MeshKit rod;
    rod.Cylinder(radius, glm::distance(from, to), color, sides, 0).At((from + to) * 0.5f);
    if (from != to) rod.Last().rotation = Quat(Up, glm::normalize(to - from));
    return Add(rod);
}

MeshKit& MeshKit::Sphere(float radius, Color color, int sides) {
    std::vector<Knot> profile;
    // The profile is half a circle, so it takes half as many steps as sides: 16 sides give 22.5
    // degrees both ways.
    AddArc(profile, {}, radius, -90, 90, std::max(2, sides / 2));
    Surface sphere = Spin(profile, sides);
    return Start(std::move(sphere.vertices), std::move(sphere.indices), color);
}

MeshKit& MeshKit::Ellipsoid(Vec3 radii, Color color, int sides) {
    return Add(MeshKit().Sphere(1, color, sides).Scale(radii));
}

MeshKit& MeshKit::Dome(float radius, Color color, int sides) {
    std::vector<Knot> profile;
    // The arc starts at the rim, so the dome has no floor. Adding 2 rounds to the nearest quarter:
    // 14 sides give 4 steps, not 3.
    AddArc(profile, {}, radius, 0, 90, QuarterSteps(sides + 2));
    Surface dome = Spin(profile, sides);
    return Start(std::move(dome.vertices), std::move(dome.indices), color);
}

MeshKit& MeshKit::Capsule(float radius, float height, Color color, int sides) {
    // The height includes both caps: radius 0.5 and height 2 put their centres at y = -0.5 and
    // 0.5, and `Spin` makes the wall by joining the two arcs. At twice the radius or less the
    // centres meet and a sphere is left.
    const Vec2 end(0, std::max(height / 2 - radius, 0.0f));
    std::vector<Knot> profile;
    AddArc(profile, -end, radius, -90, 0, QuarterSteps(sides));
    AddArc(profile, end, radius, 0, 90, QuarterSteps(sides));
    Surface capsule = Spin(profile, sides);
    return Start(std::move(capsule.vertices), std::move(capsule.indices), color);
}

MeshKit& MeshKit::Torus(float radius, float tubeRadius, Color color, int sides, int tubeSides) {
    std::vector<Knot> profile;
    AddArc(profile, {radius, 0}, tubeRadius, 0, 360, std::max(tubeSides, 3));
    Surface torus = Spin(profile, sides);
    return Start(std::move(torus.vertices), std::move(torus.indices), color);
}

MeshKit& MeshKit::Lathe(const std::vector<Vec2>& profile, Color color, int sides) {
    std::vector<Vec2> points;
    std::ranges::unique_copy(profile, std::back_inserter(points));
    if (points.size() < 2) throw std::invalid_argument("A lathe's profile needs two points");

    // Outwards is to the right of the way, so a profile that runs upwards faces away from the
    // axis.
    const auto normalAfter = [&](std::size_t i) { return outline::OutwardNormal(points[i], points[i + 1]); };
    std::vector<Knot> knots{{points.front(), normalAfter(0)}};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) AddBend(knots, points[i], normalAfter(i - 1), normalAfter(i));
    knots.push_back({points.back(), normalAfter(points.size() - 2)});
    Surface solid = Spin(knots, sides);
    return Start(std::move(solid.vertices), std::move(solid.indices), color);
}

MeshKit& MeshKit::Extrude(std::vector<Vec2> outline, float depth, Color color, float bevel) {
    bevel = std::min(bevel, depth / 2);
    const std::vector<Vec2> rim = outline::Tidied(std::move(outline));
    // `Inset` keeps the number and order of corners, so the triangles found for the rim also serve
    // the drawn-in faces.
    const std::vector<Vec2> face = outline::Inset(rim, bevel);
    const auto count = static_cast<std::uint32_t>(rim.size());

    Surface solid;
    const std::vector<std::uint32_t> cover = outline::Triangulate(rim);
    for (const float side : {-1.0f, 1.0f}) {
        // The back face takes vertices 0 to count - 1 and the front face the next count; the bevel
        // quads below index them that way.
        const std::uint32_t first = solid.Count();
        for (const Vec2& corner : face) solid.Corner({corner, side * depth / 2}, {0, 0, side});
        for (std::size_t i = 0; i < cover.size(); i += 3) {
            solid.Triangle(first + cover[i], first + cover[i + 1], first + cover[i + 2]);
        }
    }

    const auto normalAfter = [&](std::uint32_t i) {
        return outline::OutwardNormal(rim[i % count], rim[(i + 1) % count]);
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count, wall = solid.Count();
        std::vector<Knot> start, end;
        AddBend(start, rim[i], normalAfter(i + count - 1), normalAfter(i));
        AddBend(end, rim[next], normalAfter(i), normalAfter(next));
        for (const float z : {bevel - depth / 2, depth / 2 - bevel}) {
            // `back` and `front` pick the knots with this edge's own normal; at a smoothed corner
            // there is just the shared one.
            for (const Knot& knot : {start.back(), end.front()}) solid.Corner({knot.point, z}, {knot.normal, 0});
        }
        solid.Quad(i, next, wall + 1, wall);
        solid.Quad(wall, wall + 1, wall + 3, wall + 2);
        solid.Quad(wall + 2, wall + 3, count + next, count + i);
    }
    return Start(std::move(solid.vertices), std::move(solid.indices), color);
}

MeshKit& MeshKit::Quad(Vec2 size, Color color) {
    const Vec2 half = size * 0.5f;
    return Polygon({-half, {half.x, -half.y}, half, {-half.x, half.y}}, color);
}

MeshKit& MeshKit::Disc(float radius, Color color, int sides) {
    // An inner radius of 0 shrinks the inner ring to the centre, so half of each quad drops out.
    return Ring(0, radius, color, sides);
}

MeshKit& MeshKit::Ring(float innerRadius, float outerRadius, Color color, int sides) {
    Surface ring = Spin({{{outerRadius, 0}, {0, 1}}, {{innerRadius, 0}, {0, 1}}}, sides);
    ring.MapFromAbove();
    return Start(std::move(ring.vertices), std::move(ring.indices), color);
}

MeshKit& MeshKit::Polygon(std::vector<Vec2> outline, Color color) {
    const std::vector<Vec2> corners = outline::Tidied(std::move(outline));
    Surface sheet;
    for (const Vec2& corner : corners) sheet.Corner({corner.x, 0, corner.y}, Up);
    const std::vector<std::uint32_t> cover = outline::Triangulate(corners);
    // Laying the outline's y along z makes its counter-clockwise triangles face down;
    // `Surface::Triangle` turns them up again by their normals.
    for (std::size_t i = 0; i < cover.size(); i += 3) sheet.Triangle(cover[i], cover[i + 1], cover[i + 2]);
    sheet.MapFromAbove();
    return Start(std::move(sheet.vertices), std::move(sheet.indices), color);
}

}  // namespace engine
