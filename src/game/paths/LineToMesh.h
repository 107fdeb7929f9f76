#pragma once

#include <cstdint>
#include <vector>

#include "services/Prelude.h"

namespace engine {
class NavSurface;
}

namespace game {

/// Turns the routes into walkable ground when a wave starts: a flat ribbon and a navigation mesh for each.
class LineToMesh : public Component {
public:
    /// Two vertices for each point of the route, in world space. It is walked on, never drawn.
    struct Ribbon {
        std::vector<Vec3> vertices;
        std::vector<Vec2> uvs;
        std::vector<std::uint32_t> triangles;
    };

    float width = 0.1f;  ///< World units; doubled from the entrance outwards.
    /// Surface i serves route i.
    std::vector<Ref<NavSurface>> _surface;
    std::vector<Ribbon> meshFilters;

    void GenerateMesh(int j);

private:
    void OnCreate() override;
    void OnWaveStart();
    void BuildSurface(int index);

    std::vector<std::vector<Vec3>> _positions;
};

}  // namespace game
