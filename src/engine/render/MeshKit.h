#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// Composes a low-poly model from coloured pieces. A shape starts a piece, centred on the origin with y as its axis;
/// the calls after it adjust that piece. In whatever order they are written, it is scaled, turned, moved, then copied.
///
///     static const MeshPtr cart = MeshKit()
///         .Box({1, 0.4f, 1.4f}, wood).At(0, 0.5f, 0)
///         .Cylinder(0.35f, 0.15f, iron).Turn(0, 0, 90).At(0.55f, 0.35f, 0).MirrorX()
///         .Build();
class MeshKit {
public:
    // Solids, with their cost in triangles. A bevel of 0 is a sharp edge.

    /// 44, or 12 without a bevel.
    MeshKit& Box(Vec3 size, Color color, float bevel = 0.06f);
    /// A box for what stands on the ground: no underside, and a sharp lower edge. 30, or 10 without a bevel.
    MeshKit& Slab(Vec3 size, Color color, float bevel = 0.06f);
    /// 8 a side, or 4 without a bevel.
    MeshKit& Cylinder(float radius, float height, Color color, int sides = 10, float bevel = 0.04f);
    /// As a cylinder, and half that when the top is a point. With four sides and `Flat` it is a pyramid.
    MeshKit& Cone(float bottomRadius, float topRadius, float height, Color color, int sides = 10, float bevel = 0);
    /// A thin cylinder between two points; 4 a side.
    MeshKit& Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
    /// 24 with 6 sides, 48 with 8, 80 with 10.
    MeshKit& Sphere(float radius, Color color, int sides = 8);
    MeshKit& Ellipsoid(Vec3 radii, Color color, int sides = 8);
    /// The upper half of a sphere, open below, with its rim at y = 0.
    MeshKit& Dome(float radius, Color color, int sides = 8);
    /// `height` includes the two round ends. 64 with 8 sides.
    MeshKit& Capsule(float radius, float height, Color color, int sides = 8);
    /// Lies flat; `radius` is to the middle of the tube. 2 x sides x tubeSides.
    MeshKit& Torus(float radius, float tubeRadius, Color color, int sides = 12, int tubeSides = 5);
    /// Spins an outline of (radius, y) points, listed up the outside from the bottom; radius 0 closes an end.
    /// Bends of more than 40 degrees stay sharp. 2 a side for each stretch.
    MeshKit& Lathe(const std::vector<Vec2>& profile, Color color, int sides = 10);
    /// A simple polygon of (x, y) points, convex or not and in either order, made `depth` thick along z.
    MeshKit& Extrude(std::vector<Vec2> outline, float depth, Color color, float bevel = 0);

    // Sheets. They lie at y = 0 and face up; `Turn(-90, 0, 0)` faces them to the player. A texture covers them once.

    MeshKit& Quad(Vec2 size, Color color);
    MeshKit& Disc(float radius, Color color, int sides = 16);
    MeshKit& Ring(float innerRadius, float outerRadius, Color color, int sides = 32);
    /// A simple polygon of (x, z) points.
    MeshKit& Polygon(std::vector<Vec2> outline, Color color);

    /// A whole model as one piece.
    MeshKit& Add(const MeshKit& kit);
    MeshKit& Add(const MeshPtr& mesh);

    // The last piece. Each throws when there is none.

    MeshKit& At(Vec3 position);
    MeshKit& At(float x, float y, float z) { return At({x, y, z}); }
    /// Degrees, as for `Euler`. `Turn(90, 0, 0)` points a shape's top along +z.
    MeshKit& Turn(Vec3 degrees);
    MeshKit& Turn(float x, float y, float z) { return Turn({x, y, z}); }
    MeshKit& Scale(Vec3 factors);
    MeshKit& Scale(float x, float y, float z) { return Scale({x, y, z}); }
    MeshKit& Scale(float factor) { return Scale(Vec3(factor)); }
    /// Adds its mirror image across x = 0, or z = 0.
    MeshKit& MirrorX();
    MeshKit& MirrorZ();
    /// Makes it `count` copies, evenly spread about the model's y axis.
    MeshKit& Around(int count);
    /// Shows its facets.
    MeshKit& Flat();
    /// Hides its facets and edges.
    MeshKit& Smooth();
    /// Moves each corner by up to `amount`, the same way for the same seed, and shows the facets: rocks and foliage.
    MeshKit& Rough(float amount, int seed = 0);
    /// Blends from this colour at the shape's own bottom to its colour at the top.
    MeshKit& Gradient(Color bottom);
    /// Blends from this colour nearest the shape's own axis to its colour at the rim.
    MeshKit& RadialGradient(Color inner);
    /// Multiplies its colours.
    MeshKit& Tint(Color color);
    /// Lets it shine by itself, 0 to 1.
    MeshKit& Glow(float amount = 1);

    MeshPtr Build() const;

private:
    struct Piece {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        std::vector<Mat4> copies{Mat4(1)};
    };

    MeshKit& Start(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, Color color);
    MeshKit& Repeat(const std::vector<Mat4>& transforms);
    Piece& Last();

    std::vector<Piece> _pieces;
};

}  // namespace engine
