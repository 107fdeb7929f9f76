/*
 * Adds up frame time while a press lasts and raises `Holding` at the threshold.
 */
#include "services/qa/PointersHandler.h"

#include "engine/input/Input.h"

namespace services {

void PointersHandler::HandlePointerUp(const PointerEvent& /*event*/) {
    _holdingTime = 0;
    _isHolding = false;
}

void PointersHandler::Update() {
    if (!inited || !_isHolding) return;
    _holdingTime += Time::Delta();
    if (_holdingTime >= SecondsForHoldingEvent) {
        Holding.Invoke();
        // One report per press: timing resumes only after another pointer down.
        _isHolding = false;
    }
    if (!input::PointerHeld() && !input::PointerReleased()) _isHolding = false;
}

}  // namespace services
