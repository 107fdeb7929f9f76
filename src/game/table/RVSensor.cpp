/*
 * Asks for a rewarded video and then unlocks the slot's figure or restores the lock. Touch is off
 * from the request on; after a reward it returns in FinishUnlock, otherwise in Close, which tells
 * the two cases apart by _rewarded. The unlock runs on delayed calls, so each step checks whether
 * the slot still has the same figure.
 */
#include "game/table/RVSensor.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/table/SensorInfoScaler.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/table/TouchDistance.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/ads/AdsContainer.h"
#include "services/sound/Sounds.h"

namespace game {
namespace {

constexpr float FadeOutSeconds = 0.5f;

}  // namespace

void RVSensor::OnEnable() {
    particle->SetActive(false);
    animator->SetBool("Remove", false);
    adIcon->SetActive(true);
    _skip = false;
    FadeImages(1, 0.1f);
}

void RVSensor::OnPointerDown() {
    _clickStartPos = input::PointerPosition();
    _skip = GamePlayPanelUI::IsPointerOverUIObject();
}

// The two flags concern touches on the lock only: a dropped figure that asks for its video must get an answer.
void RVSensor::OnPointerUp() {
    // A finger that has moved away ends the test early, so DisableTap stays in force for the next
    // touch.
    if (HasFingerLeft(_clickStartPos) || std::exchange(_disableTap, false) || _skip) return;
    if (tableSensor->GetFigure() && tableSensor->GetFigure()->IsWithRV) OnMouseLeft(nullptr, nullptr);
}

void RVSensor::OnMouseLeft(Action onRewarded, Action onFail) {
    SetTouchable(false);
    // Reset for each request, so that an earlier reward cannot pass for this one in Close.
    _rewarded = false;
    _isAwaitingVideo = true;
    // Levels above 3 share a placement: level 5 gives LV3Block_RV.
    const std::string placement = fmt::format("LV{}Block_RV", std::min(tableSensor->GetFigure()->LEVEL, 3));
    log::Message("{}", placement);
    const bool shown = AdsContainer::Instance->ShowRewarded(
        this, placement, [this, onRewarded] { Reward(onRewarded); }, [this, onFail] { Close(onFail); },
        AdsContainer::GetRvData(), [] { log::Message("started"); });
    // A video that cannot be shown ends like one closed without a reward.
    if (!shown) Close(onFail);
}

void RVSensor::SetColliderSize(float size) {
    Collider->size.x = size;
}

void RVSensor::SetTouchable(bool touchable) {
    touchable ? tableSensor->EnableTableSensor() : tableSensor->DisableTableSensor();
    Collider->SetEnabled(touchable);
}

void RVSensor::Reward(const Action& onRewarded) {
    _rewarded = true;
    log::Message("rewarded");
    particle->SetActive(false);
    const Ref<Figure> figure = tableSensor->GetFigure();
    if (figure) figure->IsWithRV = false;
    // The figure is captured to notice a successor in the slot. The fade starts after 0.2 s and
    // touch returns 0.5 s later, 0.7 s after the reward.
    tween::DelayedCall(this, 0.2f, [this, figure] { PlayUnlock(figure); });
    if (onRewarded) onRewarded();
    Sounds::Play(SoundTypes::BubbleExplode, VolumeLevels::Medium);
    adIcon->SetActive(true);
    EventsManager::FireOnGetRVBlock();
}

bool RVSensor::IsTakenOver(Ref<Figure> figure) const {
    return tableSensor->GetFigure() != figure;
}

void RVSensor::PlayUnlock(Ref<Figure> figure) {
    // Scheduled before the check, so that touch comes back even when another figure has taken the
    // slot.
    tween::DelayedCall(this, FadeOutSeconds, [this, figure] { FinishUnlock(figure); });
    if (IsTakenOver(figure)) return;
    FadeImages(0, FadeOutSeconds);
    (TableController::Instance->GetActiveSensorsCount() > 3 ? rvParticle_4 : rvParticle_3)->SetActive(true);
    tableSensor->MoveFigureToCenter();
    InfoScaler->ScaleUpAndDown(0.2f, 0.15f);
}

void RVSensor::FinishUnlock(Ref<Figure> figure) {
    SetTouchable(true);
    rvParticle_3->SetActive(false);
    rvParticle_4->SetActive(false);
    if (IsTakenOver(figure)) {
        // The images may have been faded out for the former figure, and the new one needs them
        // visible.
        FadeImages(1, 0.1f);
        return;
    }
    tableSensor->ChangeBackground(true);
    tableSensor->RVSensorOff();
}

void RVSensor::FadeImages(float alpha, float seconds) {
    for (const Ref<Image>& image : images) {
        // Two fades on one image would both write its alpha.
        tween::Kill(image);
        tween::Fade(image, alpha, seconds);
    }
}

void RVSensor::Close(const Action& onFail) {
    log::Message("closed {}", _rewarded);
    _isAwaitingVideo = false;
    if (!_rewarded) {
        adIcon->SetActive(true);
        SetTouchable(true);
        if (onFail) onFail();
        // Looked up only after onFail, which may have changed what the slot holds.
        if (const Ref<Figure> figure = tableSensor->GetFigure(); figure && figure->IsOnTable) {
            figure->IsNotUsed = true;
            figure->ToTable(tableSensor);
        }
    }
    GamePlayPanelUI::CantMergeAlert();
}

}  // namespace game
