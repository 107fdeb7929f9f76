#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/ui/CanvasDrawList.h"

namespace engine {

/// What the camera sees: a box in the world.
struct View {
    Mat4 worldToClip{1};
    Vec3 position{0};
    Vec3 right = Right;
    Vec3 up = Up;
    Vec3 forward = Forward;
    Vec2 halfSize{1};  ///< World units.
};

/// One showing of a mesh, laid out as the shaders read it.
struct MeshInstance {
    std::array<Vec4, 3> rows;  ///< Of the matrix from the mesh to the world.
    Vec4 color;
    Vec4 emissionAndRecolor;
    Vec4 tilingAndOffset;
    float gloss;
    float unlit;
    float cover;  ///< 1 hides what is behind it by its alpha, 0 only adds to it.
};

/// A corner of an unlit triangle in the world.
struct SheetVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;  ///< Premultiplied; without alpha it only adds.
};

/// One draw call: the instances of a mesh or, without a mesh, loose triangles.
struct Batch {
    MeshPtr mesh;
    std::string texture;
    bool blended = false;
    bool castsShadows = false;
    bool onTop = false;
    bool mirrored = false;  ///< Its instances turn the mesh's triangles over.
    std::vector<MeshInstance> instances;
    std::vector<SheetVertex> triangles;

    void AddQuad(const SheetVertex& a, const SheetVertex& b, const SheetVertex& c, const SheetVertex& d);
    /// `right` and `up` are its whole sides, and `uv` its part of the texture.
    void AddPicture(Vec3 centre, Vec3 right, Vec3 up, Rect uv, Vec4 color);
};

/// Everything visible in one frame, as plain data that knows nothing of objects or rules.
struct DrawList {
    Vec2i size{0};  ///< Pixels.
    Color background = Black;
    View view;
    Daylight daylight;
    std::vector<Batch> batches;  ///< In the order to draw them.
    CanvasDrawList canvases;
};

/// Poses the animated models and describes the present frame. Nothing that the rules read is changed.
DrawList CollectDrawList();

}  // namespace engine
