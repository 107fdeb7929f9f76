/*
 * Turns loose triangles into a Detour mesh that can be searched. The triangles are flattened,
 * rasterised into cells, shrunk from the edges by the agent's radius, traced into contours and cut
 * into polygons, which Detour then packs into its own data. Input that leaves nothing walkable
 * yields null, while a failing library call or a bad index throws.
 */
#include "engine/navigation/NavMesh.h"

#include <stdexcept>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace engine {
namespace {

constexpr float CellHeight = 0.01f;
constexpr int Headroom = 4;            ///< Cells.
constexpr int Climb = 2;               ///< Cells.
constexpr float EdgeTolerance = 1.1f;  ///< Cells.
// A search that runs out of nodes returns a path towards the best polygon found so far, which
// NavCorridor handles like an unreachable destination.
constexpr int MaxSearchNodes = 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

/// Three corners each, at height 0. Slivers are left out: they would still be rasterised, as bridges.
std::vector<Vec3> FlatTriangles(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices) {
    const auto corner = [&](std::size_t i) {
        if (indices[i] >= vertices.size()) throw std::out_of_range("A triangle names a vertex that is not there");
        return vertices[indices[i]] * Vec3(1, 0, 1);
    };
    std::vector<Vec3> corners;
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
        // The cross product is twice the area, so triangles of up to 0.00005 square units are
        // dropped.
        if (Length(glm::cross(b - a, c - a)) > 1e-4f) corners.insert(corners.end(), {a, b, c});
    }
    return corners;
}

// Needs at least one triangle, as it takes the address of the first corner; Build returns before
// this when there is none.
Owned<rcCompactHeightfield> Rasterize(rcContext& context, const std::vector<Vec3>& corners, float cellSize) {
    Vec3 low, high;
    rcCalcBounds(&corners[0].x, static_cast<int>(corners.size()), &low.x, &high.x);
    // Leaves two empty cells around the ground. The flat triangles have no height of their own, so
    // the box also gets one unit above them.
    low -= Vec3(2 * cellSize, 0, 2 * cellSize);
    high += Vec3(2 * cellSize, 1, 2 * cellSize);
    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, cellSize, &width, &depth);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    // Every triangle is marked walkable without looking at its normal, which is why its winding
    // does not matter.
    const std::vector<unsigned char> areas(corners.size() / 3, RC_WALKABLE_AREA);
    Require(rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, cellSize, CellHeight));
    Require(rcRasterizeTriangles(&context, &corners[0].x, areas.data(), static_cast<int>(areas.size()), *field, Climb));
    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, Headroom, Climb, *field, *compact));
    return compact;
}

Owned<rcPolyMesh> Polygonize(const std::vector<Vec3>& corners, float cellSize, float agentRadius) {
    rcContext context(false);
    const auto field = Rasterize(context, corners, cellSize);
    // Rounding up keeps the full radius clear: 0.25 at a cell size of 0.1 is 2.5 cells and becomes
    // 3.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(agentRadius / cellSize)), *field));
    // Isolated regions under 4 cells are dropped, and those under 400 are merged into a neighbour
    // where possible. With cells of 0.125 those are 0.0625 and 6.25 square units.
    Require(rcBuildRegionsMonotone(&context, *field, 0, 4, 400));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *field, EdgeTolerance, 0, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Erosion may leave no contours; the mesh then stays empty and Build returns null instead of
    // throwing.
    if (contours->nconts > 0) Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

// The result points into the polygon mesh, which must outlive the call to dtCreateNavMeshData. No
// detail mesh is given, since flat polygons have no heights to refine.
dtNavMeshCreateParams Describe(const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.walkableHeight = params.walkableClimb = 1;
    return params;
}

}  // namespace

NavMesh::NavMesh() : _mesh(dtAllocNavMesh(), dtFreeNavMesh), _query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {}

std::shared_ptr<const NavMesh> NavMesh::Build(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices,
                                              float cellSize, float agentRadius) {
    const std::vector<Vec3> corners = FlatTriangles(vertices, indices);
    if (corners.empty()) return nullptr;
    const auto polygons = Polygonize(corners, cellSize, agentRadius);
    if (polygons->npolys == 0) return nullptr;
    std::fill_n(polygons->flags, polygons->npolys, 1);  // Searches skip polygons without a flag.

    dtNavMeshCreateParams params = Describe(*polygons);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    auto result = std::make_shared<NavMesh>();
    // With this flag the mesh takes over the data and frees it when it is destroyed.
    Require(dtStatusSucceed(result->_mesh->init(data, size, DT_TILE_FREE_DATA)));
    // The query keeps a plain pointer to the mesh; _mesh is declared first and so is destroyed
    // after it. Searches share the query's nodes and must not run at the same time.
    Require(dtStatusSucceed(result->_query->init(result->_mesh.get(), MaxSearchNodes)));
    return result;
}

}  // namespace engine
