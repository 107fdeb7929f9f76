/*
 * Moves the blades up and down on a game-time timer, which starts after a delay set by the trap's
 * index.
 */
#include "game/enemies/Spike.h"

#include "engine/tween/Motion.h"
#include "game/board/BorderManager.h"
#include "services/time/TimeManager.h"

namespace game {
namespace {

// Per index: the trap with index 2 waits 1.8 game seconds.
constexpr float StaggerSeconds = 0.9f;
constexpr float SunkHeight = -0.35f;

}  // namespace

void Spike::OnCreate() {
    indexSpike = BorderManager::indexSpike;
}

void Spike::Start() {
    y = spike->Position().y;
}

void Spike::Update() {
    const float gameSpeed = TimeManager::Time();
    startTimer += Time::Delta() * gameSpeed;
    if (startTimer < static_cast<float>(indexSpike) * StaggerSeconds) return;

    timer += Time::Delta() * gameSpeed;
    if (timer < (isDown ? spikeUpTime : spikeDownTime)) return;
    timer = 0;
    isDown = !isDown;
    // `isDown` is already flipped, so true here means that this move rises. At speed 1 and game
    // speed 2 it takes half a second.
    if (gameSpeed > 0) tween::MoveY(spike, isDown ? y : SunkHeight, 1 / speed / gameSpeed);
}

}  // namespace game
