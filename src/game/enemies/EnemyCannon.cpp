/*
 * Launches enemies from a counted stock while a wave runs. Update waits out the timer and, with an
 * enemy in reach, starts the attack animation; that calls Attack, which takes a type from the
 * stock, spawns it, restarts the timer and goes back to idle. `isGameStarted` gates both Update
 * and Attack. A wave's end and a revive refill the stock through CalculateEnemies.
 */
#include "game/enemies/EnemyCannon.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/board/Utils.h"
#include "game/enemies/EnemiesList.h"
#include "game/enemies/Enemy.h"
#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"

namespace game {

void EnemyCannon::Start() {
    EventsManager::OnWaveStart.Add(this, &EnemyCannon::OnWaveStart);
    EventsManager::OnWaveEnd.Add(this, &EnemyCannon::CalculateEnemies);
    EventsManager::OnReviveBtn.Add(this, &EnemyCannon::CalculateEnemies);
    EventsManager::OnReviveBtn.Add(this, &EnemyCannon::OnRevive);
    EventsManager::OnGameSpeedChanges.Add(this, &EnemyCannon::OnSpeedChange);
    CalculateEnemies();
    _stockOnWaveStart = _stock;
}

// A negative amount counts as zero, just as GetEnemyType skips it: amounts 2, -1 and 3 make a
// stock of 5.
void EnemyCannon::CalculateEnemies() {
    _stock = {};
    for (const EnemyCannonInfo& entry : enemies) _stock.generalEnemyCount += std::max(entry.EnemyAmount, 0);
    isGameStarted = false;
    timer = 0;
    ShowCount();
}

void EnemyCannon::OnWaveStart() {
    timer = 0;
    isGameStarted = true;
    _stockOnWaveStart = _stock;
}

void EnemyCannon::OnRevive() {
    isGameStarted = false;
    timer = 0;
    _stock = _stockOnWaveStart;
}

// Update scales the timer by the same speed, so the swing and the wait stay in proportion.
void EnemyCannon::OnSpeedChange() {
    animator->SetFloat("Speed", TimeManager::Time());
}

void EnemyCannon::Update() {
    if (!isGameStarted) return;
    timer += Time::Delta() * TimeManager::Time();
    // A full timer is not reset here, so a cannon that found no target starts its swing as soon as
    // one comes within reach.
    if (timer < firerate) return;

    if (_stock.generalEnemyCount > 0 && !EnemiesList::GetEnemiesFromPoint(GetObject().Position(), Reach(), 1).empty()) {
        EnemySpawner::Instance->hasEnemyCannonOnPath = true;
        if (_state != CannonState::Attack) ToAttack();
    } else if (_state != CannonState::Idle) {
        ToIdle();
    }
}

void EnemyCannon::SetState(CannonState state) {
    _state = state;
    animator->SetBool("Attack", state == CannonState::Attack);
    animator->SetBool("Idle", state == CannonState::Idle);
}

void EnemyCannon::Attack() {
    // A swing that a revive or the wave's end interrupted still reaches its launch frame.
    const bool inBattle = isGameStarted && !EnemySpawner::Instance->IsLevelWon();
    // Outside a battle GetEnemyType is not called, so an interrupted swing costs the stock
    // nothing.
    if (const std::optional<EnemyType> type = inBattle ? GetEnemyType() : std::nullopt) {
        timer = 0;
        attackPaticle->Play();
        Sounds::Play(SoundTypes::enemyCannon, VolumeLevels::Loud);
        Flash();
        SpawnEnemy(*type, 0);
    }
    ToIdle();
}

void EnemyCannon::Flash() {
    // Guards the division below. At game speed 2 the flash lasts 0.15 real seconds.
    if (TimeManager::Time() <= 0) return;
    SetMaterial(attckMats);
    tween::DelayedCall(
        this, 0.3f / TimeManager::Time(), [this] { SetMaterial(defaultMats); }, Clock::Unscaled);
}

void EnemyCannon::SetMaterial(const std::shared_ptr<Material>& material) {
    for (const Ref<MeshRenderer>& renderer : skinnedMeshes) renderer->material = material;
}

// Moves a cursor through `enemies`, past entries that are used up or hold nothing. With amounts 2,
// 0 and 3, the third call steps over the first two entries and returns the last one's type. The
// total is lowered in SpawnEnemy instead, so the two calls belong together.
std::optional<EnemyType> EnemyCannon::GetEnemyType() {
    for (; _stock.enemyTypeCount < std::ssize(enemies); ++_stock.enemyTypeCount, _stock.enemyCount = 0) {
        const EnemyCannonInfo& entry = enemies.at(_stock.enemyTypeCount);
        if (_stock.enemyCount < entry.EnemyAmount) {
            ++_stock.enemyCount;
            return entry.EnemyType;
        }
    }
    return std::nullopt;
}

void EnemyCannon::SpawnEnemy(EnemyType type, int ind) {
    EnemySpawner& spawner = *EnemySpawner::Instance;
    spawner.pathIndex = ind;
    const Placement placement{spawner.GetObject(), spawnPoint->Position(), NoRotation};
    spawner._enemiesInfoMap.at(type).Prefab.Instantiate(placement)->enemyCannon = this;
    --_stock.generalEnemyCount;
    ShowCount();
}

void EnemyCannon::ShowCount() {
    enemyCountText->text = std::to_string(_stock.generalEnemyCount);
}

bool EnemyCannon::CanShoot(Vec2i cell) const {
    return FlatDistance(Utils::PathToWorldPoint(cell), GetObject().Position()) <= Reach();
}

}  // namespace game
