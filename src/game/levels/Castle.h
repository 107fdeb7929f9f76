#pragma once

#include "services/Prelude.h"

namespace game {

/// The player's base. It holds the hearts, crumbles as enemies reach it, and its fall ends the level.
class Castle : public Component {
public:
    static constexpr int FullHearts = 10;
    static inline Ref<Castle> Instance;

    Ref<Object> _castle;    ///< What `SetPosition` moves.
    Ref<Image> _healthBar;  ///< Its parent is the bar's frame.
    Ref<Object> _damageParticlePoint;
    Ref<Object> castleModel;
    Ref<Object> halfDestroyedCastle;
    Ref<Object> destroyedCastle;
    Ref<Object> particle;  ///< Restarted by a revive.

    /// The hearts; below 0 after a heavy last hit.
    int Health() const { return _health; }
    /// Changes the hearts and the bar, but not the model.
    void SetHealth(int health);

    static void GetDamage(int damage);
    /// The revive.
    static void FillHealth();
    /// Waits for the castle if there is none yet.
    static void SetPosition(Vec3 pos);
    /// As good as endless hearts, and no bar.
    void BonusLevel();

private:
    void OnCreate() override;
    void OnEnable() override { Instance = this; }
    void TakeHit(int damage);
    void Fall();

    int _health = FullHearts;
};

}  // namespace game
