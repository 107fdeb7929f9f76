#pragma once

#include "services/Prelude.h"

namespace services {

/// Registers one element with the `ScreenManager` when it first becomes active.
class ScreenAdaptable : public Component {
public:
    Ref<RectTransform> ToAdapt;       ///< Left empty: the object's own rectangle.
    Ref<RectTransform> PhoneTarget;   ///< Left empty: the object's own rectangle.
    Ref<RectTransform> TabletTarget;  ///< Left empty: the next sibling's.

    /// Does it now, for whoever needs to measure the element. Only the first call counts.
    void Init();

private:
    void Start() override { Init(); }

    bool _inited = false;
};

}  // namespace services
