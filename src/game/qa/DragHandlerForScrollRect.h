#pragma once

#include "engine/ui/PointerHandlers.h"
#include "services/Prelude.h"

namespace game {

/// Logs the start of each drag on a scroll area, to tell whether the finger reaches it.
class DragHandlerForScrollRect : public Component, public IDragHandler {
public:
    void HandleBeginDrag(const PointerEvent& /*event*/) override { log::Message("Start"); }
};

}  // namespace game
