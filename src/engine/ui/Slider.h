#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Image;

/// A value that follows the finger from the left end of the rectangle to the right.
class Slider : public UiComponent, public IPointerHandler, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;  ///< Optional; its fill amount shows the value.
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);

    void HandlePointerDown(const PointerEvent& event) override { HandleDrag(event); }
    void HandleDrag(const PointerEvent& event) override;

private:
    float _value = 0;
};

}  // namespace engine
