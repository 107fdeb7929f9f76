/*
 * Moves a target point along the lane at constant speed and lets the object ease after it in
 * position and rotation. SetPath has to supply the points before Warp, which throws on an empty
 * lane; Update merely waits.
 */
#include "game/paths/lanes/PathAgent.h"

#include "game/paths/lanes/PathBuilder.h"
#include "services/time/TimeManager.h"

namespace game::CustomPath {
namespace {

/// How fast the object catches up with its target, per second.
constexpr float FollowRate = 15;
// At 60 frames a second, each frame covers a fifth of the remaining turn.
constexpr float TurnRate = 12;

float SignedAngle(Vec3 from, Vec3 to) {
    // An object already on its target has no direction to face, so it keeps its heading.
    if (to == Vec3(0)) return 0;
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f)));
    return glm::cross(from, to).y < 0 ? -angle : angle;
}

}  // namespace

void PathAgent::SetPath(int entrance, AgentAlignment alignment) {
    // The points are copied, so the agent keeps its lane when PathBuilder rebuilds its own.
    _pathPoints = PathBuilder::Instance->GetPath(entrance, type).GetLinePoints(alignment);
}

// Compares lane indices, not distances: a destination nearest point 2 turns back an object nearest
// point 5. Equal indices mean forwards.
void PathAgent::UpdateMoveDirection(Vec3 destination) {
    _indexUpdateDirection = NearestIndex(destination) < NearestIndex(GetObject().Position()) ? -1 : 1;
}

void PathAgent::Warp(Vec3 position) {
    _currentPointIndex = NearestIndex(position);
    _targetPosition = _pathPoints.at(_currentPointIndex);
    GetObject().SetPosition(_targetPosition);
}

int PathAgent::NearestIndex(Vec3 position) const {
    const auto nearest =
        std::ranges::min_element(_pathPoints, {}, [=](Vec3 point) { return Distance(point, position); });
    return static_cast<int>(nearest - _pathPoints.begin());
}

void PathAgent::Update() {
    if (TimeManager::Time() == 0 || _pathPoints.empty()) return;
    AdvanceTarget();
    AimAtTarget();
    Object& object = GetObject();
    if (AutoUpdatePosition) object.SetPosition(Lerp(object.Position(), _targetPosition, Time::Delta() * FollowRate));
    if (AutoUpdateRotation) object.SetRotation(Lerp(object.Rotation(), _targetRotation, Time::Delta() * TurnRate));
}

void PathAgent::AdvanceTarget() {
    const int next = _currentPointIndex + _indexUpdateDirection;
    // Past either end the event fires once, and the target stays put while the object closes the
    // last gap.
    if (next < 0 || next >= std::ssize(_pathPoints)) {
        if (!std::exchange(_didArriveToDestination, true)) OnReachedDestination.Invoke();
        return;
    }
    const Vec3 from = _pathPoints.at(_currentPointIndex);
    const Vec3 to = _pathPoints[next];
    const float length = Distance(from, to);
    _currentSegmentProgress += Time::Delta() * speed;
    // A stretch of length zero, as at a portal's doubled points on the middle line, counts as
    // finished at once instead of dividing by zero.
    const float t = length > 0 ? _currentSegmentProgress / length : 1;
    if (t >= 1) {
        _currentPointIndex = next;
        _currentSegmentProgress = 0;
    }
    _targetPosition = Lerp(from, to, t);
}

void PathAgent::AimAtTarget() {
    const Object& object = GetObject();
    const float angle = SignedAngle(object.ForwardAxis(), Normalized(_targetPosition - object.Position()));
    _targetRotation = AngleAxis(angle, Up) * object.Rotation();
}

}  // namespace game::CustomPath
