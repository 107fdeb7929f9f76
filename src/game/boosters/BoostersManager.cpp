/*
 * Carries out the booster effects and keeps the state of the two timed ones. Update advances each
 * running countdown and ends it through the same stop method that the end of a wave and a revive
 * call. Placing a cannon takes two steps: CanPasteNewCannon stores a figure and a brick, and
 * NewCannon builds on that stored pair. Each start or stop of a boost also refreshes the icons and
 * backgrounds shared by both timers.
 */
#include "game/boosters/BoostersManager.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/flow/Constants.h"
#include "game/flow/Data.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "game/towers/Cannon.h"
#include "services/time/TimeManager.h"

namespace game {

// Hard levels take the last sprite, the others change every ten levels and repeat after forty:
// level 27 gives 2, and level 43 gives 4 % 4 = 0.
const std::string& BoostersManager::SkinSprite(const SkinSprites& sprites) {
    return sprites.at(EnemySpawner::IsHardLevel() ? 4 : LevelData::Level() / 10 % 4);
}

void BoostersManager::Start() {
    for (auto* event : {&EventsManager::OnWaveEnd, &EventsManager::OnReviveBtn}) {
        event->Add(this, &BoostersManager::StopCannonBoost);
        event->Add(this, &BoostersManager::StopFreezeBoost);
    }
    boostersBar->sprite = bosterBarBg->sprite = SkinSprite(boosterBarSprites);
}

void BoostersManager::Update() {
    if (GameManager::Instance->Debuggable && input::KeyPressed(Key::A)) NewLevel2Block();
    // Stopping comes after Advance has written its last value, so the text ends up cleared.
    if (_cannonBoost.running && _cannonBoost.Advance(Constants::CannonBoostTime, *_cannonBoostTimeText))
        StopCannonBoost();
    if (_freezeBoost.running && _freezeBoost.Advance(Constants::FreezeBoostTime, *_freezeBoostTimeText))
        StopFreezeBoost();
}

// Time passes in proportion to TimeManager::Time(): at 0 the countdown stands still, at 2 it runs
// twice as fast. With a duration of 10 and 3.4 elapsed, 6.6 is left and the label reads 00:07.
bool BoostersManager::Countdown::Advance(float duration, Label& text) {
    elapsed += TimeManager::Time() * Time::Delta();
    text.text = fmt::format("00:{:02}", RoundToInt(duration - elapsed));
    return elapsed >= duration;
}

void BoostersManager::NewLevel2Block() {
    TableController::Instance->SpawnFiguresFree(LevelData::Level() == 8 && Data::BoosterTutorials() <= 0);
    EventsManager::FireOnLevel2CanonBooster();
}

// A failed pick overwrites the previous one with an empty brick, so a NewCannon call after it does
// nothing.
bool BoostersManager::CanPasteNewCannon() {
    const MyPath::NewCannonPoint pick = MyPath::GetRandomPointForNewCannon();
    _pickedFigure = pick.figure;
    _pickedBrick = pick.brick;
    return static_cast<bool>(_pickedBrick);
}

// The pick is kept after use, so each call relies on CanPasteNewCannon having run just before it.
void BoostersManager::NewCannon() {
    if (_pickedBrick) SpawnCannon(_pickedFigure, _pickedBrick, true);
}

Ref<Cannon> BoostersManager::SpawnCannon(Ref<Figure> figure, Ref<BrickFigure> brick, bool anim) {
    const Ref<Cannon> cannon = _cannon.Instantiate({.parent = brick->GetObject()});
    figure->AddCannon(cannon);
    brick->AddCannon(figure, cannon, anim);
    return cannon;
}

// A second start during a boost is ignored and does not extend it. The new Countdown also resets
// the elapsed time, and it is set before the event fires so that listeners asking IsCannonBoost
// get true.
void BoostersManager::StartCannonBoost() {
    if (_cannonBoost.running) return;
    _cannonBoost = {.running = true};
    atkSpeed3xAlert->GetObject().SetActive(true);
    atkSpeed3xAlert->SetTrigger("Alert");
    EventsManager::FireOnCannonBoost();
    UpdateTimer();
}

// Also runs at the end of a wave with no boost active, so listeners must accept a stop event that
// had no start.
void BoostersManager::StopCannonBoost() {
    _cannonBoost.running = false;
    _cannonBoostTimeText->text.clear();
    atkSpeed3xAlert->ResetTrigger("Alert");
    atkSpeed3xAlert->GetObject().SetActive(false);
    EventsManager::FireOnStopCannonBoost();
    UpdateTimer();
}

void BoostersManager::StartFreezeBoost() {
    if (_freezeBoost.running) return;
    _freezeBoost = {.running = true};
    EventsManager::FireOnFreezeBoost();
    UpdateTimer();
    // Made transparent before the effect is switched on, so that it fades in from nothing.
    freezeImg->color.a = 0;
    freezeEffect->SetActive(true);
    ShowFreezeEffects(true);
    // A fade-out from a recent stop could still be running; left alive, it would pull the alpha
    // back to 0 and switch the effect off in the middle of the new boost.
    _freezeFade.Kill();
    _freezeFade = tween::Fade(freezeImg, 200.0f / 255, 0.2f);
}

void BoostersManager::StopFreezeBoost() {
    _freezeBoost.running = false;
    _freezeBoostTimeText->text.clear();
    EventsManager::FireOnStopFreezeBoost();
    UpdateTimer();
    ShowFreezeEffects(false);
    _freezeFade.Kill();
    // The effect object stays active until the fade is done, as switching it off at once would cut
    // the fade short.
    _freezeFade = tween::Fade(freezeImg, 0, 0.3f).OnComplete(this, [this] { freezeEffect->SetActive(false); });
}

void BoostersManager::ShowFreezeEffects(bool shown) {
    for (int child = 1; child <= 4; ++child) freezeEffect->Child(child).SetActive(shown);
}

// The first background needs exactly one running boost, the second needs both, and with none
// neither is shown.
void BoostersManager::UpdateTimer() {
    cannonBoostIcon->SetActive(_cannonBoost.running);
    freezeIcon->SetActive(_freezeBoost.running);
    timerBg1->SetActive(_cannonBoost.running != _freezeBoost.running);
    timerBg2->SetActive(_cannonBoost.running && _freezeBoost.running);
}

}  // namespace game
