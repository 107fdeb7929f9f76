#pragma once

#include "engine/ui/PointerHandlers.h"
#include "services/Prelude.h"

namespace services {

/// Times the presses on an area of the interface, and reports each one that is held long enough.
class PointersHandler : public Component, public IPointerHandler {
public:
    float SecondsForHoldingEvent = 0;  ///< On the engine clock.
    Event<> Holding;
    bool inited = false;  ///< Presses are timed only while this is set.

    void Init() { inited = true; }
    void HandlePointerDown(const PointerEvent& /*event*/) override { _isHolding = true; }
    void HandlePointerUp(const PointerEvent& event) override;

private:
    void Update() override;

    bool _isHolding = false;
    float _holdingTime = 0;
};

}  // namespace services
