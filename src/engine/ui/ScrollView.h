#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Lets the finger drag and fling a child that is larger than this rectangle. Put an `Image` and a `Mask` on the same
/// object to catch the finger and hide the overhang.
class ScrollView : public UiComponent, public IDragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right one.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent& event) override;

private:
    void Update() override;
    Vec2 Overhang() const;
    Vec2 Offset() const;
    void ScrollTo(Vec2 offset);
    Vec2 ToLocal(Vec2 screenPoint) const;

    Vec2 _offsetAtPress{0};
    Vec2 _velocity{0};
    bool _dragging = false;
};

}  // namespace engine
