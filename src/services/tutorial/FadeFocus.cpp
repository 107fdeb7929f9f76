/*
 * Opens the hole to full size at the screen's centre, then lets three tweens of equal length and
 * ease bring its size, position and pivot to the target's. OnCreate has to run first, as it
 * fetches the camera and the rect.
 */
#include "services/tutorial/FadeFocus.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "services/bridge/IMaskPos.h"
#include "services/screen/ScreenAdaptable.h"

namespace services {
namespace {

/// Canvas units; lights any screen whole.
const Vec2 FullyLit{4320, 8880};

}  // namespace

void FadeFocus::OnCreate() {
    Instance = this;
    _camera = Camera::Main();
    _rectFocuser = _focuser->GetRect();
}

void FadeFocus::StartFocus(Ref<Image> focusImage, bool getImage, bool aspectRatio, Vec2 sizeDefltaOffset) {
    const Ref<Object> target = focusImage->GetObject();
    // Both calls come before the target's rect and position are read below, so changes they make
    // to it count.
    if (const Ref<IMaskPos> aim = target->Get<IMaskPos>(); aim && aim->enabled()) aim->Position();
    if (const Ref<ScreenAdaptable> adaptable = target->Get<ScreenAdaptable>()) adaptable->Init();

    Object& hole = _focuser->GetObject();
    hole.SetActive(true);
    _focuser->sprite = getImage ? focusImage->sprite : "";
    if (getImage) _focuser->preserveAspect = aspectRatio;

    tween::Kill(hole);
    _rectFocuser->SetSizeDelta(FullyLit);
    _rectFocuser->SetPivot(Vec2(0.5f));
    hole.SetPosition(Vec3(_camera->PixelRect().size / 2.0f, 0));

    const RectTransform& rect = focusImage->GetRect();
    tween::SizeDelta(_rectFocuser, rect.Size() + sizeDefltaOffset, _fadeDuration).SetEase(_ease);
    tween::Move(hole, target->Position(), _fadeDuration).SetEase(_ease);
    tween::Pivot(_rectFocuser, rect.Pivot(), _fadeDuration).SetEase(_ease).OnComplete(target, [&hole, target] {
        // The move aims at where the target stood at the start; if it has shifted since, this puts
        // the hole on its present position.
        hole.SetPosition(target->Position());
    });
}

void FadeFocus::StopFocus() {
    _focuser->GetObject().SetActive(false);
}

}  // namespace services
