/*
 * Computes each piece's place directly from its age and its random launch values, with no state
 * carried between frames, so the flight does not depend on the frame rate.
 */
#include "game/ui/Confetti.h"

#include "engine/math/Random.h"

namespace game {
namespace {

constexpr float LifeSeconds = 4.5f;
constexpr float Drag = 2.2f;      ///< Per second.
constexpr float FallSpeed = 420;  ///< What the drag leaves of gravity.

}  // namespace

void Confetti::OnEnable() {
    Random& random = Random::Cosmetic();
    _age = 0;
    _pieces.resize(GetObject().ChildCount());
    for (Piece& piece : _pieces) {
        const Vec3 direction = AngleAxis(-aimDegrees + random.Range(-24.0f, 24.0f), Forward) * Up;
        piece = {direction * random.Range(1400.0f, 4200.0f), random.OnUnitSphere() * 600.0f};
    }
    // Places the pieces at once, so they do not show where the last burst left them.
    Update();
}

void Confetti::Update() {
    _age += Time::UnscaledDelta();
    if (_age > LifeSeconds) return GetObject().SetActive(false);
    // Seconds of undamped flight that cover the same distance. It levels off near 1 / 2.2, about
    // 0.45, so a launch at 2200 carries roughly 1000 units.
    const float coasted = (1 - std::exp(-Drag * _age)) / Drag;
    for (int i = 0; i < std::ssize(_pieces); ++i) {
        Object& paper = GetObject().Child(i);
        paper.SetLocalPosition(_pieces[i].velocity * coasted - Up * (FallSpeed * (_age - coasted)));
        paper.SetLocalEuler({0, 0, _pieces[i].spin.z * _age});
        // The cosine narrows and mirrors the paper as if it were tumbling, and the clamp shrinks
        // it to nothing over the last second.
        paper.SetLocalScale(Vec3(std::cos(glm::radians(_pieces[i].spin.x * _age)), 1, 1) * Clamp01(LifeSeconds - _age));
    }
}

}  // namespace game
