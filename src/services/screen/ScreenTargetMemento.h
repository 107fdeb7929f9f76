#pragma once

#include "services/Prelude.h"

namespace services {

/// The layout that one element of the interface had when it was recorded.
struct ScreenTargetMemento {
    Ref<RectTransform> Target;
    Vec3 LocalPosition;
    Quat LocalRotation;
    Vec3 LocalScale;
    Vec2 AnchorMin;
    Vec2 AnchorMax;
    Vec2 AnchoredPosition;
    Vec2 SizeDelta;
    Vec2 Pivot;

    void Recall(RectTransform& toAdapt) const;
};

struct MementoFactory {
    static ScreenTargetMemento ImprintMemento(RectTransform& target);
};

}  // namespace services
