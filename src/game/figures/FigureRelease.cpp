/*
 * Decides what letting go of a figure means. A tap turns it, or undoes a wrong turn; a drag ends
 * in a merge, a drop, or a way back to table or board. Figures with a coin or video lock must pass
 * it before they land. Each route ends in FinishRelease, which deselects the figure, but the video
 * route reaches it only when the video is over.
 */
#include "game/board/BorderManager.h"
#include "game/figures/Figure.h"
#include "game/figures/FigureRotationInGrid.h"
#include "game/figures/FigureTableDetector.h"
#include "game/figures/Hammer.h"
#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"
#include "game/table/CoinSensor.h"
#include "game/table/NextItemHolder.h"
#include "game/table/RVSensor.h"
#include "game/table/SmoothLayoutManager.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/table/UIImageLayoutConfigurer.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/Sounds.h"

namespace game {

void Figure::MyOnMouseUp() {
    if (!IsSelected || _isDestroyed || _isLocked) return;
    BorderManager::ClearShowArea();
    _tableDetector->HideDetected();
    if (_isDrag) {
        // ReleaseDrag calls FinishRelease itself, since a video may still have to play.
        ReleaseDrag();
    } else {
        ReleaseTap();
        FinishRelease();
    }
}

void Figure::ReleaseTap() {
    if (!IsOnTable && TableController::Instance->CanRotate()) {
        _rotationInGrid->RotateInGrid();
        OnRotationStarted.Invoke();
    } else if (!IsOnTable && _rotationInGrid->CanRotateBack()) {
        _rotationInGrid->RotateBackAndPlace();
    } else {
        // A figure on the table is not turned by a tap here.
        _rotationInGrid->ClearWrongRotation();
    }
}

void Figure::ReleaseDrag() {
    // The partner is looked up again for the last cell the drag reached, which is NoCell if the
    // finger left the grid.
    const Ref<Figure> mergeTarget = MyPath::CanMerge(_previousStartIndex, this);
    // Refusal is tested before the locks, so a drop that cannot land costs no coins and starts no
    // video.
    if (!mergeTarget && !_canPlace) {
        CalculateToTableOrPreviousPlace();
    } else if (IsWithCoin) {
        BuyAndLand(mergeTarget);
    } else if (IsWithRV) {
        WatchVideoAndLand(mergeTarget);
        return;
    } else {
        Land(mergeTarget);
    }
    _rotationInGrid->ClearWrongRotation();
    FinishRelease();
}

void Figure::BuyAndLand(Ref<Figure> mergeTarget) {
    IsWithCoin = false;
    NextItemHolder::Instance->delay = NextItemHolder::UnlockDelay;
    CoinSensor->OnMouseUp();
    if (CoinSensor->IsBought()) {
        Land(mergeTarget);
    } else {
        // The lock was lifted before the purchase, so it is put back when nothing was bought.
        IsWithCoin = true;
        ReturnToSlot();
    }
}

void Figure::WatchVideoAndLand(Ref<Figure> mergeTarget) {
    NextItemHolder::Instance->delay = NextItemHolder::UnlockDelay;
    if (!_tableSensor) {
        log::Error("Table Sensor was null, even if it shouldn't have been");
        ReturnToSlot();
        FinishRelease();
        return;
    }

    // Press and Update ignore the figure while this is set. It stays selected until the callback
    // finishes the release.
    _isWatchingAd = true;
    const auto endVideo = [self = Ref<Figure>(this), mergeTarget](bool rewarded) {
        // The figure may be gone by the time the video ends.
        if (!self) return;
        self->_isWatchingAd = false;
        // After a failure the video lock itself puts the figure back.
        if (rewarded) self->Land(mergeTarget);
        self->FinishRelease();
    };
    _tableSensor->RvSensor->OnMouseLeft(std::bind_front(endVideo, true), std::bind_front(endVideo, false));
}

void Figure::Land(Ref<Figure> mergeTarget) {
    if (mergeTarget) {
        Merge(mergeTarget);
    } else {
        Drop();
    }
}

void Figure::Drop() {
    IsNotUsed = false;
    _isPreviosPlaceAvaible = true;
    EventsManager::FireOnAddFigureToGrid();
    IsOnTable = false;
    Sounds::Play(SoundTypes::BlockPlace, VolumeLevels::Medium);
    GetObject().SetLocalScale(1);
    // _areaShowerPosition belongs to the last cell evaluated, and Drop is reached only if that
    // cell was accepted.
    FallOnto(_areaShowerPosition);
    HapticManager::PlayHaptic(HapticStrength::Light);
    // Ends the exception for rewarded figures: from now on ToTable needs free space again.
    PreviousRewardedSensor = nullptr;
    UIImageLayoutConfigurer::Instance->ConfigureAll();
    SmoothLayoutManager::Instance->ForceUpdateLayout();
    OnGrid.Invoke();

    if (hammer) {
        // The hammer strikes the cell stored by RememberPlace, and with its colliders off it
        // cannot be picked up through them meanwhile.
        DisableColliders();
        hammer->Pound(_previousAvaibleStartIndex);
    }
}

void Figure::FinishRelease() {
    GamePlayPanelUI::CantMergeAlert();
    IsSelected = false;
    EventsManager::FireOnFigureDragEnd();
}

}  // namespace game
