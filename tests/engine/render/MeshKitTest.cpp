/*
 * Builds meshes with MeshKit and checks them by geometry instead of by lists of vertices. A
 * solid's volume is summed from its triangles and compared with the formula for the shape, and its
 * normals are compared with the way the triangles face. Further tests cover the order of
 * transforms and refused input.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshKit.h"

namespace engine {
namespace {

/// Right only for a closed surface whose triangles all face outwards. It is taken about a point that no face's plane
/// passes through, so that any hole shows.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices()[mesh.Indices()[i + n]].position - Vec3(7, 11, 13); };
        // Signed volume of the tetrahedron between the shifted origin and the triangle. Faces
        // turned away from that origin add and the others subtract, which leaves the inside.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool NormalsAgreeWithFaces(const Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices()[mesh.Indices()[i + n]]; };
        const Vec3 face = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (int n = 0; n < 3; ++n) {
            // The negated condition also fails a NaN normal, and a triangle without area, whose
            // face vector is zero.
            if (!(glm::dot(face, corner(n).normal) > 0 && std::abs(Length(corner(n).normal) - 1) < 1e-3f)) return false;
        }
    }
    return true;
}

TEST(MeshKitTest, SolidsAreClosedAndFaceOutwards) {
    // The area is 2 * 2 - 1 * 1 = 3, so a depth of 2 gives 6. The last point lies in the middle of
    // a straight edge.
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}};
    // The quad, turned over, closes the slab's open bottom. The cup is 8 Pi less a hollow of Pi,
    // and mirroring twice makes four boxes of one.
    const struct {
        const char* name;
        MeshKit kit;
        float volume;
    } cases[] = {
        {"sharp box", MeshKit().Box({1, 2, 3}, White, 0), 6},
        {"bevelled box", MeshKit().Box({1, 2, 3}, White, 0.1f), 5.885f},
        {"slab on a floor", MeshKit().Slab({2, 1, 2}, White, 0).Quad({2, 2}, White).Turn(180, 0, 0).At(0, -0.5f, 0), 4},
        {"cylinder", MeshKit().Cylinder(1, 2, White, 64), 2 * Pi},
        {"cone", MeshKit().Cone(1, 0, 3, White, 64), Pi},
        {"rod pointing down", MeshKit().Rod({0, 2, 0}, {0, 0, 0}, 1, White, 64), 2 * Pi},
        {"ellipsoid", MeshKit().Ellipsoid({1, 3, 0.5f}, White, 64), 2 * Pi},
        {"capsule", MeshKit().Capsule(1, 4, White, 64), 2 * Pi + 4 * Pi / 3},
        {"torus", MeshKit().Torus(2, 0.5f, White, 64, 64), Pi * Pi},
        {"cup", MeshKit().Lathe({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, White, 64), 7 * Pi},
        {"concave extrusion", MeshKit().Extrude(clockwiseL, 2, White, 0.03f), 6},
        {"mirrored", MeshKit().Box(Vec3(1), White, 0).Turn(20, 30, 0).At(2, 0, 1).MirrorX().MirrorZ(), 4},
        {"rough", MeshKit().Box(Vec3(4), White, 0).Rough(0.01f).Around(3), 192},
    };
    for (const auto& [name, kit, volume] : cases) {
        const MeshPtr mesh = kit.Build();
        EXPECT_NEAR(Volume(*mesh), volume, volume * 0.012f) << name;
        EXPECT_TRUE(NormalsAgreeWithFaces(*mesh)) << name;
    }
}

TEST(MeshKitTest, APieceIsScaledThenTurnedThenMovedWhateverTheOrderOfTheCalls) {
    // Scaling first makes y 4 long, and the turn lays that length along z, hence -2 to 2. Scaling
    // last would stretch y instead.
    const MeshPtr mesh = MeshKit().Box(Vec3(1), White, 0).At(10, 0, 0).Turn(90, 0, 0).Scale(1, 4, 1).Build();
    EXPECT_LT(Distance(mesh->Min(), {9.5f, -0.5f, -2}), 1e-4f);
    EXPECT_LT(Distance(mesh->Max(), {10.5f, 0.5f, 2}), 1e-4f);
}

TEST(MeshKitTest, NonsenseIsRefused) {
    EXPECT_THROW(MeshKit().At(1, 0, 0), std::logic_error);
    EXPECT_THROW(MeshKit().Polygon({{0, 0}, {1, 1}, {0, 0}}, White), std::invalid_argument);
    // Three vertices have the indices 0 to 2, so 3 is just past the end.
    EXPECT_THROW(Mesh(std::vector<Vertex>(3), {0, 1, 3}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
