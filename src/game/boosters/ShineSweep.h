#pragma once

#include <optional>

#include "services/Prelude.h"

namespace game {

/// The gleam that crosses a button every few seconds, by way of its material's "_Scroll" property.
class ShineSweep {
public:
    static constexpr const char* Property = "_Scroll";

    /// Draws the period and the duration, so that neighbouring buttons do not gleam in step.
    void Start(std::shared_ptr<Material> material);
    bool IsAtRest() const;
    /// Begins a sweep if one is due, and says so.
    bool BeginIfDue();
    void Rest();

private:
    std::shared_ptr<Material> _material;
    Tween _sweep;
    std::optional<double> _lastBegin;  ///< On the engine clock.
    float _period = 0;
    float _duration = 0;
};

}  // namespace game
