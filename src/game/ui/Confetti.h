#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {

/// Throws its object's children up and lets them flutter down, each time it is shown. It lives on a canvas, where it
/// can be seen over a panel, and measures in that canvas's units.
class Confetti : public Component {
public:
    float aimDegrees = 0;  ///< From straight up, clockwise.

private:
    struct Piece {
        Vec3 velocity;
        Vec3 spin;  ///< Degrees a second.
    };

    void OnEnable() override;
    void Update() override;

    std::vector<Piece> _pieces;
    float _age = 0;
};

}  // namespace game
