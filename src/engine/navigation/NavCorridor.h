#pragma once

#include <optional>

#include <DetourPathCorridor.h>

#include "engine/navigation/NavMesh.h"

namespace engine {

/// One agent's way across a mesh: the polygons still to cross and the corner to head for. All points are at height 0.
class NavCorridor {
public:
    NavCorridor(std::shared_ptr<const NavMesh> mesh, Vec3 start, std::optional<Vec3> destination);

    const std::shared_ptr<const NavMesh>& Mesh() const { return _mesh; }
    /// In a straight line from where the agent last was; none at the end of the way.
    std::optional<Vec3> Corner() const { return _corner; }
    /// Started beside the ground, and the corner is the nearest point of it.
    bool IsApproaching() const { return _approaching; }

    /// The agent has walked straight to the corner.
    void ReachCorner();
    /// The agent, at `from` on its line to the corner, leaves that line. Returns how far the ground lets it go.
    Vec3 Stray(Vec3 from, Vec3 to);

private:
    void MoveTo(Vec3 point);
    void FindCorner();

    std::shared_ptr<const NavMesh> _mesh;
    dtPathCorridor _corridor;
    std::optional<Vec3> _corner;
    bool _approaching = false;
};

}  // namespace engine
