#pragma once

#include "services/Prelude.h"

namespace game {

class Coin;

/// Pays for every figure that the table sells, with a burst of flying coins.
class DropCoinOnEnemyDeath : public Component {
public:
    Template<Coin> _coinPrefab;

    /// `count` coins that share `coinAmount`; a remainder is lost.
    Routine CoinsAnim(Vec3 pos, int count, int coinAmount);

private:
    void OnCreate() override;
};

}  // namespace game
