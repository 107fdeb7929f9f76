#pragma once

#include "game/towers/Bullet.h"
#include "services/pools/ObjectsPool.h"

namespace game {

/// The scene's cannon bullets, keyed by bullet index.
class BulletPool : public PoolSystem::ObjectsPool<Bullet> {
public:
    static inline Ref<BulletPool> Instance;

    std::vector<int> ToSpawn;  ///< How many of each kind to create ahead.

    void Add(Ref<Bullet> obj, int type) override;
    void Add(Ref<Bullet> bullet) override;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void Adopt(Bullet& bullet);
};

}  // namespace game
