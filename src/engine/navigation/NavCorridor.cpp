/*
 * Keeps a Detour path corridor for one agent and offers the next corner on it. The constructor
 * snaps both ends to the mesh and searches for a path once; after that ReachCorner and Stray move
 * the corridor along and look for a new corner. Between those calls the corridor's position lags
 * behind the walking agent, which is why Stray has to be told where the agent left the line.
 */
#include "engine/navigation/NavCorridor.h"

#include <utility>

#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

constexpr int MaxPolygons = 512;
/// Detour follows a move only across a few dozen polygons, so a long one is made in pieces.
constexpr float LongestMove = 2;

struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

const dtQueryFilter& AllGround() {
    static const dtQueryFilter filter;
    return filter;
}

Vec3 Flat(const float* point) {
    return {point[0], 0, point[2]};
}

Spot NearestSpot(const dtNavMeshQuery& query, Vec3 point) {
    Spot spot;
    // The small box is cheap and usually enough. A hit beyond its reach, in a corner of the box,
    // is not trusted, since a polygon just outside could be nearer, so the wide search decides.
    for (const float reach : {1.0f, 1000.0f}) {
        const Vec3 extents(reach);
        query.findNearestPoly(&point.x, &extents.x, &AllGround(), &spot.polygon, &spot.point.x);
        if (spot.polygon && FlatDistance(spot.point, point) <= reach) break;
    }
    return spot;
}

}  // namespace

NavCorridor::NavCorridor(std::shared_ptr<const NavMesh> mesh, Vec3 start, std::optional<Vec3> destination)
    : _mesh(std::move(mesh)) {
    dtNavMeshQuery& query = _mesh->Query();
    const Spot from = NearestSpot(query, start);
    _corridor.init(MaxPolygons);
    _corridor.reset(from.polygon, &from.point.x);
    if (!from.polygon || !destination) return;

    Spot to = NearestSpot(query, *destination);
    dtPolyRef path[MaxPolygons];
    int count = 0;
    // The path stays one short of the capacity given to init, because setCorridor wants fewer
    // polygons than that.
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &AllGround(), path, &count, MaxPolygons - 1);
    if (count == 0) return;
    // A path that ends elsewhere is a partial one, so the target becomes the point of its last
    // polygon nearest to the destination.
    if (path[count - 1] != to.polygon) query.closestPointOnPoly(path[count - 1], &destination->x, &to.point.x, nullptr);
    _corridor.setCorridor(&to.point.x, path, count);

    _approaching = FlatDistance(start, from.point) > 0.01f;
    if (_approaching) {
        _corner = Flat(&from.point.x);
    } else {
        FindCorner();
    }
}

void NavCorridor::ReachCorner() {
    // After an approach the corridor already stands at the entry point, so there is nothing to
    // move.
    if (!std::exchange(_approaching, false)) MoveTo(*_corner);
    FindCorner();
}

Vec3 NavCorridor::Stray(Vec3 from, Vec3 to) {
    if (_approaching) return to;
    // Brings the corridor up to the agent first, so that the sideways move starts from where it
    // really stands.
    MoveTo(from);
    MoveTo(to);
    FindCorner();
    return Flat(_corridor.getPos());
}

void NavCorridor::MoveTo(Vec3 point) {
    if (!_corridor.getFirstPoly()) return;
    const Vec3 start = Flat(_corridor.getPos());
    // A distance of 5 gives 3 pieces of about 1.67; the added one also keeps the count from being
    // 0.
    const int pieces = static_cast<int>(Distance(start, point) / LongestMove) + 1;
    for (int piece = 1; piece <= pieces; ++piece) {
        const Vec3 next = Lerp(start, point, float(piece) / float(pieces));
        _corridor.movePosition(&next.x, &_mesh->Query(), &AllGround());
    }
}

void NavCorridor::FindCorner() {
    // The first may be the point where the agent stands, which Detour leaves out of its answer.
    constexpr int MaxCorners = 3;
    float corners[MaxCorners * 3];
    unsigned char flags[MaxCorners];
    dtPolyRef polygons[MaxCorners];
    const int count = _corridor.getFirstPoly()
                          ? _corridor.findCorners(corners, flags, polygons, MaxCorners, &_mesh->Query(), &AllGround())
                          : 0;
    _corner = count > 0 ? std::optional(Flat(corners)) : std::nullopt;
}

}  // namespace engine
