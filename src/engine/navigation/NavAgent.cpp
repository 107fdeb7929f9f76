/*
 * Moves every agent once a step, in two passes: the first sums positions into a grid of squares,
 * the second steps each agent with the centre of its own square. A step first makes sure that
 * there is a corridor over the current mesh, then walks its corners or strays from them, perhaps
 * steps aside, and finally writes the object's position. Calls such as SetDestination and Warp
 * leave only a flag behind, and the new path is planned in the next step.
 */
#include "engine/navigation/NavAgent.h"

#include <array>

#include "engine/navigation/NavCorridor.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Stepping aside costs a search of the mesh, so each agent does it only once in this many steps.
constexpr int SidestepInterval = 6;
/// Of the distance walked.
constexpr float SidestepShare = 0.12f;
// Bounds the loop in WalkCorridor, since corners that lie on top of each other use up no distance.
constexpr int MaxCornersPerStep = 8;

Vec3 Flat(Vec3 point) {
    return {point.x, 0, point.z};
}

/// Sums the agents' positions by square world unit, which finds crowds in time linear in their number.
class CrowdGrid {
public:
    struct Square {
        Vec3 sum;
        int count = 0;
        std::uint64_t step = 0;
    };

    Square& At(Vec3 position) {
        // Squares are centred on whole coordinates and repeat every 64 units: 63.7 lands in square
        // 0, and -1 in square 63. The mask works only while Side is a power of two.
        const auto wrap = [](float coordinate) { return static_cast<int>(std::floor(coordinate + 0.5f)) & (Side - 1); };
        Square& square = _squares[wrap(position.z) * Side + wrap(position.x)];
        // A square left from an earlier step is cleared when it is first touched, which saves
        // sweeping the whole grid.
        if (square.step != Time::StepCount()) square = {Vec3(0), 0, Time::StepCount()};
        return square;
    }

private:
    static constexpr int Side = 64;
    std::array<Square, Side * Side> _squares;
};

}  // namespace

NavAgent::NavAgent() = default;
// Defined here because the unique_ptr needs the complete NavCorridor to delete it.
NavAgent::~NavAgent() = default;

void NavAgent::Warp(Vec3 position) {
    GetObject().SetPosition(position);
    _direction = Vec3(0);
    _needsPlan = true;
}

void NavAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    _needsPlan = true;
}

void NavAgent::ResetPath() {
    _destination.reset();
    _direction = Vec3(0);
    _needsPlan = true;
}

bool NavAgent::IsOnSurface() const {
    return _corridor && !_corridor->IsApproaching();
}

void NavAgent::SetVelocity(Vec3 velocity) {
    _velocity = velocity;
    _velocityOverridden = true;
}

void NavAgent::StepAll() {
    CrowdGrid& grid = World::State<CrowdGrid>();
    All().ForEach([&](NavAgent& agent) {
        CrowdGrid::Square& square = grid.At(agent._position);
        square.sum += agent._position;
        ++square.count;
    });
    std::uint64_t turn = Time::StepCount();
    All().ForEach([&](NavAgent& agent) {
        // Stepping changes only the agent's own _position, so this finds the square that it was
        // counted in, and the count is at least 1.
        const CrowdGrid::Square& square = grid.At(agent._position);
        // Counting on from the step number spreads the sidesteps over the agents, so that they do
        // not all fall in the same step.
        const bool crowded = ++turn % SidestepInterval == 0 && square.count > 1;
        agent.Step(square.sum / static_cast<float>(square.count), crowded);
    });
}

void NavAgent::Step(Vec3 crowdCenter, bool crowded) {
    const bool overridden = std::exchange(_velocityOverridden, false);
    if (!PrepareCorridor()) {
        _direction = _velocity = Vec3(0);
        return;
    }
    const float pace = overridden ? Length(Flat(_velocity)) : speed;
    const float distance = pace * Time::Delta();
    // An override within about 2.5 degrees of the path counts as following it, so it takes the
    // corners and stops at the destination.
    const bool followsPath = !overridden || pace == 0 || glm::dot(Flat(_velocity), _direction) > 0.999f * pace;
    if (followsPath) {
        _position = WalkCorridor(_position, distance);
    } else {
        _position = _corridor->Stray(_position, _position + Flat(_velocity) * Time::Delta());
    }
    if (avoidance && crowded && distance > 0 && _corridor->Corner()) {
        // One sidestep makes up for the whole interval: 6 * 0.12 is 0.72 of this step's distance.
        // An agent without a corner has arrived and is left in peace.
        const Vec3 aside = Sidestep(_position, crowdCenter) * (distance * SidestepInterval * SidestepShare);
        _position = _corridor->Stray(_position, _position + aside);
    }
    _direction = Normalized(_corridor->Corner().value_or(_position) - _position);
    if (followsPath) _velocity = _direction * pace;

    const Vec3 placed = GetObject().Position();
    if (Flat(placed) != _position) GetObject().SetPosition({_position.x, placed.y, _position.z});
}

bool NavAgent::PrepareCorridor() {
    if (!_surface || _surface->id != surfaceId || !_surface->IsActiveAndEnabled()) {
        _surface = nullptr;
        NavSurface::All().ForEach([&](NavSurface& surface) {
            if (surface.id == surfaceId) _surface = surface;
        });
    }
    const Vec3 position = Flat(GetObject().Position());
    const bool wasMoved = Distance(position, _position) > 0.001f;
    if (wasMoved) _position = position;
    if (!_surface || !_surface->HasData()) {
        _corridor.reset();
        return false;
    }
    // The exchange comes first so that the flag is cleared even when another reason applies;
    // otherwise the next step would plan again. Comparing meshes catches ground that was rebuilt.
    if (std::exchange(_needsPlan, false) || wasMoved || !_corridor || _corridor->Mesh() != _surface->_mesh) {
        const auto destination = _destination ? std::optional(Flat(*_destination)) : std::nullopt;
        _corridor = std::make_unique<NavCorridor>(_surface->_mesh, _position, destination);
    }
    return true;
}

Vec3 NavAgent::WalkCorridor(Vec3 from, float distance) {
    for (int i = 0; i < MaxCornersPerStep && distance > 0 && _corridor->Corner(); ++i) {
        const Vec3 corner = *_corridor->Corner();
        const float toCorner = Distance(from, corner);
        // The slack counts a corner just out of reach as reached. With 0.5 to walk and a corner at
        // 0.3, the remaining 0.2 goes towards the next one.
        if (toCorner > distance + 0.01f) return MoveTowards(from, corner, distance);
        distance -= toCorner;
        from = corner;
        _corridor->ReachCorner();
    }
    return from;
}

// Across the way only, so that nobody is held back.
Vec3 NavAgent::Sidestep(Vec3 position, Vec3 crowdCenter) const {
    const Vec3 side = glm::cross(Up, _direction);
    const float offset = glm::dot(position - crowdCenter, side);
    // Farther than its radius from the line through the crowd's centre, the agent is already
    // clear.
    if (std::abs(offset) > radius) return Vec3(0);
    return offset >= 0 ? side : -side;
}

}  // namespace engine
