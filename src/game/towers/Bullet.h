#pragma once

#include <vector>

#include "game/towers/BulletType.h"
#include "services/Prelude.h"

namespace game {

class IDamageableEnemy;

/// A cannon's pooled bullet. It homes on one enemy, on game time, and goes back to the pool when it hits, when the
/// enemy dies first, or when the enemy gets too far away.
class Bullet : public Component {
public:
    float _speed = 0;                     ///< World units a game second.
    std::vector<BulletType> bulletTypes;  ///< By bullet index.

    /// The pool key under which it returns.
    void SetIndex(int index) { _index = index; }
    /// Arms it for one flight. `distance` is the cannon's range.
    void Initialize(Ref<IDamageableEnemy> aim, float damage, int index, float distance);
    /// Returns it to the pool, once a flight.
    void DestroyMe();
    void OnAimDestroyed() { DestroyMe(); }

private:
    void Update() override;

    Ref<IDamageableEnemy> _aim;
    bool IsAimSetted = false;
    bool IsDestroyed = false;
    float _damage = 0;
    float _distance = 0;
    BulletType type = BulletType::usual;
    int _index = 0;
};

}  // namespace game
