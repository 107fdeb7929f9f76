/*
 * Maps the finger's x across the rectangle to a value between the limits, for a press as for a
 * drag, and passes it through the clamping setter.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float value) {
    value = std::clamp(value, minValue, maxValue);
    if (fill) fill->fillAmount = InverseLerp(minValue, maxValue, value);
    // Stores first, so listeners read the new value, and stays silent when nothing changed.
    if (std::exchange(_value, value) != value) OnValueChanged.Invoke(value);
}

void Slider::HandleDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = GetObject().GetInParent<Canvas>()->ToLocal(GetObject(), event.position);
    const Rect rect = GetRect().LocalRect();
    if (point) SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.Max().x, point->x)));
}

}  // namespace engine
