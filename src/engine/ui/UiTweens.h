#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Motion.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of the canvas's components. The component is the owner and the target, except that a rectangle's tweens
/// target its object, like those that move and scale it: `tween::Kill(rect->GetObject())` ends them all.
namespace tween {

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
Tween FillAmount(Ref<Image> image, float amount, float seconds);

Tween AnchorPos(Ref<RectTransform> rect, Vec2 end, float seconds);
Tween AnchorPosX(Ref<RectTransform> rect, float end, float seconds);
Tween AnchorPosY(Ref<RectTransform> rect, float end, float seconds);
Tween SizeDelta(Ref<RectTransform> rect, Vec2 end, float seconds);
Tween Pivot(Ref<RectTransform> rect, Vec2 end, float seconds);

/// For punches, shakes, jumps and the like. The anchored position's z is the object's local z; the others ignore z.
VectorProperty AnchorPosOf(Ref<RectTransform> rect);
VectorProperty SizeDeltaOf(Ref<RectTransform> rect);
VectorProperty PivotOf(Ref<RectTransform> rect);
VectorProperty AnchorMinOf(Ref<RectTransform> rect);
VectorProperty AnchorMaxOf(Ref<RectTransform> rect);

}  // namespace tween
}  // namespace engine
