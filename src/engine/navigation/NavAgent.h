#pragma once

#include <optional>

#include "engine/navigation/NavSurface.h"

namespace engine {

class NavCorridor;

/// Walks its object over a `NavSurface` towards a destination, on the engine clock. It neither turns the object
/// nor changes its height.
///
/// It stands still while its surface has no ground, walks onto the ground when it finds itself beside it, and goes as
/// near as it can to a destination that it cannot reach.
class NavAgent : public Listed<NavAgent> {
public:
    NavAgent();
    ~NavAgent() override;

    int surfaceId = 0;
    float speed = 3.5f;  ///< World units a second.
    float radius = 0.4f;
    /// Steps aside from other agents so that a crowd spreads out. It never slows or blocks anyone.
    bool avoidance = true;

    /// Moves there at once, keeping the destination.
    void Warp(Vec3 position);
    void SetDestination(Vec3 destination);
    void ResetPath();
    std::optional<Vec3> Destination() const { return _destination; }
    bool IsOnSurface() const;

    /// Towards the next corner of the path at `speed`, as of the last step; zero without a path.
    Vec3 DesiredVelocity() const { return _direction * speed; }
    Vec3 Velocity() const { return _velocity; }
    /// Replaces the desired velocity for this step. The agent still keeps to the ground and does not pass its
    /// destination.
    void SetVelocity(Vec3 velocity);

    /// The agents' phase of the step.
    static void StepAll();

private:
    void Step(Vec3 crowdCenter, bool crowded);
    bool PrepareCorridor();
    Vec3 WalkCorridor(Vec3 from, float distance);
    Vec3 Sidestep(Vec3 position, Vec3 crowdCenter) const;

    std::unique_ptr<NavCorridor> _corridor;
    Ref<NavSurface> _surface;
    std::optional<Vec3> _destination;
    Vec3 _position{0};  ///< Where the last step left the object; anything else means that it was moved.
    Vec3 _direction{0};
    Vec3 _velocity{0};
    bool _velocityOverridden = false;
    bool _needsPlan = false;
};

}  // namespace engine
