#pragma once

#include <string>

#include "services/Prelude.h"

namespace game {

/// A coin that hops up, flies to the coin counter and pays its value when it gets there.
class Coin : public Component {
public:
    Curve _curveY;  ///< Eases the hop and the growth.
    Curve _curveToCoinHolder;
    float coinAmount = 0;
    std::string rewardName;

private:
    void Start() override;
    void Pay();
};

}  // namespace game
