#pragma once

#include "services/time/TweenArguments.h"

namespace engine {
class Graphic;
class LayoutElement;
class Outline;
class ScrollView;
class Slider;
}  // namespace engine

/// The shortcuts for the interface. Unlike their namesakes for the world they run on the engine clock, so they go on
/// while the game is paused. The target owns the tween; for a rectangle, its object does.
namespace services::GameTimeTween {

/// What stands in for the characters of a text that are still to come.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

struct NumberCulture {
    std::string thousandsSeparator = ",";
};

// Groups, and any graphic: an image or a text too

Tween Fade(CanvasGroup& target, float endValue, float duration);
Tween Color(Graphic& target, engine::Color endValue, float duration);
Tween Fade(Graphic& target, float endValue, float duration);
Tween BlendableColor(Graphic& target, engine::Color endValue, float duration);

// Images and outlines

Tween FillAmount(Image& target, float endValue, float duration);
Sequence GradientColor(Image& target, const Gradient& gradient, float duration);
Tween Color(Outline& target, engine::Color endValue, float duration);
Tween Fade(Outline& target, float endValue, float duration);
Tween Scale(Outline& target, Vec2 endValue, float duration);

// Layout elements

Tween FlexibleSize(LayoutElement& target, Vec2 endValue, float duration, bool snapping = false);
Tween MinSize(LayoutElement& target, Vec2 endValue, float duration, bool snapping = false);
Tween PreferredSize(LayoutElement& target, Vec2 endValue, float duration, bool snapping = false);

// Rectangles

Tween AnchorPos(RectTransform& target, Vec2 endValue, float duration, bool snapping = false);
Tween AnchorPosX(RectTransform& target, float endValue, float duration, bool snapping = false);
Tween AnchorPosY(RectTransform& target, float endValue, float duration, bool snapping = false);
Tween AnchorPos3D(RectTransform& target, Vec3 endValue, float duration, bool snapping = false);
Tween AnchorPos3DX(RectTransform& target, float endValue, float duration, bool snapping = false);
Tween AnchorPos3DY(RectTransform& target, float endValue, float duration, bool snapping = false);
Tween AnchorPos3DZ(RectTransform& target, float endValue, float duration, bool snapping = false);
Tween AnchorMax(RectTransform& target, Vec2 endValue, float duration, bool snapping = false);
Tween AnchorMin(RectTransform& target, Vec2 endValue, float duration, bool snapping = false);
Tween SizeDelta(RectTransform& target, Vec2 endValue, float duration, bool snapping = false);
Tween Pivot(RectTransform& target, Vec2 endValue, float duration);
Tween PivotX(RectTransform& target, float endValue, float duration);
Tween PivotY(RectTransform& target, float endValue, float duration);
Tween PunchAnchorPos(RectTransform& target, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1,
                     bool snapping = false);
Tween ShakeAnchorPos(RectTransform& target, float duration, Strength strength = 100, const Shaking& shaking = {});
Sequence JumpAnchorPos(RectTransform& target, Vec2 endValue, float jumpPower, int numJumps, float duration,
                       bool snapping = false);
/// Round `center` to an angle that counts clockwise from the top.
Tween ShapeCircle(RectTransform& target, Vec2 center, float endValueDegrees, float duration,
                  bool relativeCenter = false, bool snapping = false);

// Scroll views and sliders

Tween NormalizedPos(ScrollView& target, Vec2 endValue, float duration, bool snapping = false);
Tween HorizontalNormalizedPos(ScrollView& target, float endValue, float duration, bool snapping = false);
Tween VerticalNormalizedPos(ScrollView& target, float endValue, float duration, bool snapping = false);
Tween Value(Slider& target, float endValue, float duration, bool snapping = false);

// Texts

Tween Counter(Label& target, int fromValue, int endValue, float duration, bool addThousandsSeparator = true,
              const NumberCulture& culture = {});
Tween Text(Label& target, const std::string& endValue, float duration, bool richTextEnabled = true,
           ScrambleMode scrambleMode = ScrambleMode::None, const std::string& scrambleChars = {});

}  // namespace services::GameTimeTween
