#pragma once

#include <functional>

#include "services/Prelude.h"

namespace game {

/// The sign over a tower that stands on the board, between waves, with no route in its reach. Each tower owns one.
class ActivationHint {
public:
    /// Whether the tower reaches a point at that horizontal distance.
    using Reach = std::function<bool(float distance)>;

    /// `sign` is the tower's own field; while that is empty nothing shows.
    ActivationHint(const Component& tower, const Ref<Object>& sign, Reach reaches)
        : _tower(tower), _sign(sign), _reaches(std::move(reaches)) {}

    bool onGrid = false;

    bool ReachesRoute() const;
    /// Never hides it.
    void ShowIfNeeded() const;
    /// Replaces the pending check. Unscaled time.
    void ShowIfNeededAfter(float seconds);
    /// Also drops the pending check.
    void Hide() const;
    /// Shows or hides it.
    void Refresh() const;

private:
    bool IsNeeded() const;

    const Component& _tower;
    const Ref<Object>& _sign;
    Reach _reaches;
    Tween _pendingCheck;
};

}  // namespace game
