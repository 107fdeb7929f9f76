#pragma once

#include <vector>

#include "game/enemies/EnemyType.h"
#include "game/paths/lanes/Path.h"

namespace game::CustomPath {

/// Moves its object along one lane and turns it to face the way. It stops while the game is paused.
class PathAgent : public Component {
public:
    Callback<> OnReachedDestination;
    float speed = 1;  ///< World units a second on the engine clock.
    float radius = 0.5f;
    EnemyType type = EnemyType::Soldier0;
    bool AutoUpdatePosition = true;
    bool AutoUpdateRotation = true;

    /// Keeps the progress made on the lane before.
    void SetPath(int entrance, AgentAlignment alignment);
    /// A lane has its own end, so there is nothing to set.
    void SetDestination(Vec3 /*destination*/) {}
    /// Turns back when the destination lies behind. Walking back ends at the lane's first point.
    void UpdateMoveDirection(Vec3 destination);
    /// Puts the agent on the lane's point nearest to `position`.
    void Warp(Vec3 position);

private:
    void Update() override;
    void AdvanceTarget();
    void AimAtTarget();
    int NearestIndex(Vec3 position) const;

    std::vector<Vec3> _pathPoints;
    int _currentPointIndex = 0;
    float _currentSegmentProgress = 0;
    bool _didArriveToDestination = false;
    Vec3 _targetPosition{0};
    Quat _targetRotation = NoRotation;
    int _indexUpdateDirection = 1;
};

}  // namespace game::CustomPath
