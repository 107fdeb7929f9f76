/*
 * Keeps a slot's look in step with its figure and with the number of open slots. ChangeBackground
 * passes that count on to the background, the listeners and the outline. ChangeVisualsState
 * switches the slot's look as a whole and records it in _isVisualsEnabled, which the methods that
 * show or hide Visual check first.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/EnvironmentImageChanger.h"
#include "game/figures/Figure.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"

namespace game {
namespace {

constexpr float OutlineHeight = 242;
constexpr float FadeInSeconds = 0.2f;

}  // namespace

void TableSensor::BlockOutline(bool show) {
    level2Outline->color.a = 1;
    // A level 1 figure keeps the outline hidden even when it is asked for, while a slot that has
    // had no figure shows it.
    level2Outline->GetObject().SetActive(show && (!_figure || _figure->LEVEL > 1));
}

void TableSensor::SetOutlineSize(bool is3) {
    // A hidden outline keeps its old size, so BlockOutline has to show it before this call for a
    // new size to take effect.
    if (!level2Outline->GetObject().IsActiveSelf()) return;
    tween::Kill(level2OutlineRect->GetObject());
    const int look = is3 ? 0 : 1;
    level2Outline->sprite = outlineSprites[look];
    // From a width of 200, going to 180 takes 0.025 seconds and going to 220 takes 0.375, so
    // shrinking is fifteen times as quick.
    const bool shrinks = outlineSizes[look] < level2OutlineRect->SizeDelta().x;
    tween::SizeDelta(level2OutlineRect, {outlineSizes[look], OutlineHeight}, shrinks ? 0.025f : 0.375f);
}

void TableSensor::ChangeBackground(bool isUnlocked) {
    if (!_figure) {
        BackgroundChanger->DisableRenderer();
        return;
    }
    const bool is3 = TableController::Instance->OpenSensors().size() < 4;
    BackgroundChanger->SetCount(is3);
    OnChangedBackground.Invoke(is3);
    SetOutlineSize(is3);
    isUnlocked ? BackgroundChanger->SetSprite() : BackgroundChanger->SetDisabled();
}

void TableSensor::UpdateBackground() {
    ChangeBackground(_figure && _figure->IsUnlocked());
}

void TableSensor::ChangeVisualsState(bool enabledState) {
    _isVisualsEnabled = enabledState;
    for (const Ref<engine::Image>& image : Visuals) image->GetObject().SetActive(enabledState);
    BlockOutline(enabledState && _figure);
    if (!enabledState) {
        SensorsParent->SetActive(false);
        return;
    }
    for (const Ref<engine::Image>& image : Visuals) {
        image->color.a = 0;
        const Tween fade = tween::Fade(image, 1, FadeInSeconds);
        // One image carries the callback, so Visuals must not be empty if the locks are to come
        // back. The flag is read when the fade ends, because the slot may have been switched off
        // meanwhile.
        if (image == Visuals.front()) fade.OnComplete(this, [this] { SensorsParent->SetActive(_isVisualsEnabled); });
    }
}

void TableSensor::SetSizeX(float cellSize) {
    Rect->SetSizeDelta({cellSize, Rect->SizeDelta().y});
}

void TableSensor::EnableVisual() {
    if (_isVisualsEnabled) Visual->SetActive(true);
}

void TableSensor::DisableVisualForActive() {
    if (_isVisualsEnabled && _figure && _figure->IsUnlocked()) Visual->SetActive(false);
}

void TableSensor::HideForWave() {
    if (!_isVisualsEnabled) return;
    Visual->SetActive(false);
    BlockOutline(false);
}

}  // namespace game
