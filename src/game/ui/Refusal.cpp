#include "game/ui/Refusal.h"

#include "services/sound/Sounds.h"

namespace game {
namespace {

constexpr float Duration = 0.4f;
constexpr float Swings = 3;
constexpr float Degrees = 7;

}  // namespace

void Refusal::HandlePointerClick(const PointerEvent&) {
    _secondsLeft = Duration;
    Sounds::Play(SoundTypes::BoosterGoDown, VolumeLevels::Medium);
}

void Refusal::Update() {
    if (_secondsLeft <= 0) return;
    _secondsLeft = std::max(_secondsLeft - Time::UnscaledDelta(), 0.0f);
    const float left = _secondsLeft / Duration;
    shaken->SetLocalEuler({0, 0, Degrees * left * std::sin(left * Swings * 2 * Pi)});
}

void Refusal::OnDisable() {
    if (std::exchange(_secondsLeft, 0.0f) > 0 && shaken) shaken->SetLocalEuler(Vec3(0));
}

}  // namespace game
