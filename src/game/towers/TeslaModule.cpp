/*
 * Charges a coil during a wave and spends each full charge on one chain shot. Wave start arms it,
 * `Update` adds game time scaled by attack speed, and `TryAttack` gives an enemy in range to a new
 * `TeslaProjectile`; wave end disarms it. `SetFigure` must run before `Start`, which subscribes to
 * the stored figure.
 */
#include "game/towers/TeslaModule.h"

#include "game/enemies/EnemiesList.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/towers/RangeFade.h"
#include "game/towers/TeslaProjectile.h"
#include "game/towers/TowerRules.h"
#include "services/time/TimeManager.h"

namespace game {

// The test reads `Range` when it is called, so it sees values set after construction.
TeslaModule::TeslaModule() : _hint(*this, InactiveCannonText, [this](float distance) { return distance < Range; }) {}

void TeslaModule::SetFigure(Ref<Figure> figure) {
    _figure = figure;
    figure->GetObject().Get<RangeFade>()->SetRangeSize(Range);
    figure->OnDragStarted.Add(this, &TeslaModule::FadeRingIn);
    figure->OnGrid.Add(this, &TeslaModule::FadeRingIn);
    figure->OnPlacedToTable.Add(this, &TeslaModule::FadeRingOut);
    // The subscriptions above only catch later events, so a figure already off the table gets its
    // ring here.
    if (!figure->IsOnTable) FadeRingIn();
}

void TeslaModule::Start() {
    DropOntoBrick(GetObject(), 2.5f, _curve);

    const auto refreshHint = [this] { _hint.Refresh(); };
    EventsManager::OnWaveStart.Add(this, &TeslaModule::Arm);
    EventsManager::OnWaveEnd.Add(this, [this] { _canAttack = false; });
    EventsManager::OnWaveEnd.Add(this, refreshHint);
    EventsManager::OnAddFigureToGrid.Add(this, refreshHint);
    EventsManager::OnAddFigureToTable.Add(this, refreshHint);
    EventsManager::OnCannonBoost.Add(this, [this] { SetBoost(true); });
    EventsManager::OnStopCannonBoost.Add(this, [this] { SetBoost(false); });
    EventsManager::OnWaveStart.Add(this, &TeslaModule::FadeRingOut);
    EventsManager::OnWaveEnd.Add(this, &TeslaModule::FadeRingIn);
    EventsManager::OnReviveBtn.Add(this, &TeslaModule::FadeRingIn);
    EventsManager::OnWaveStart.Add(this, &TeslaModule::OffShowActivation);
    _figure->OnGrid.Add(this, &TeslaModule::OnGrid);
    _figure->OnPlacedToTable.Add(this, &TeslaModule::OnTable);
    _figure->OnDragStarted.Add(this, &TeslaModule::OffShowActivation);
}

void TeslaModule::Arm() {
    _canAttack = true;
    // The coil begins a wave fully charged and can fire as soon as an enemy is in range.
    _time = Cooldown;
}

void TeslaModule::Update() {
    if (!_canAttack) return;
    if (_time < Cooldown) {
        // At the boosted speed of 3, a cooldown of 3 fills in 1 game second.
        _time += Time::Delta() * TimeManager::Time() * AttackSpeed;
    } else {
        TryAttack();
    }
}

void TeslaModule::TryAttack() {
    EnemiesList::GetEnemiesFromPoint(GetObject().Position(), Range, 1, _enemies);
    // Without a target the charge stays full, and the search repeats on the next update.
    if (_enemies.empty()) return;
    _time = 0;
    // The shot must be owned by a `shared_ptr`, because it calls `shared_from_this`. Nothing is
    // kept here; its pending steps hold it.
    std::make_shared<TeslaProjectile>(*this, HeavyBulletType(*_figure))->StartAttack(_enemies.front());
}

void TeslaModule::SetBoost(bool boosted) {
    // Shots under way are affected too, since they ask for the speed at each new step.
    AttackSpeed = boosted ? 3 : 1;
    ShowBoost(boosted, {&Visual, 1}, BoostParticles);
}

void TeslaModule::FadeRingIn() {
    FadeTowerRing(rangeMaterial, true);
}

void TeslaModule::FadeRingOut() {
    FadeTowerRing(rangeMaterial, false);
}

void TeslaModule::OnGrid() {
    _hint.onGrid = true;
    _hint.ShowIfNeededAfter(0.3f);
}

void TeslaModule::OnTable() {
    _hint.onGrid = false;
}

void TeslaModule::OffShowActivation() {
    _hint.Hide();
}

}  // namespace game
