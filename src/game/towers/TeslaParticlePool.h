#pragma once

#include "services/pools/ObjectsPool.h"

namespace game {

/// A pooled beam or hit flash of the tesla coils.
class TeslaParticle : public Component {
public:
    Ref<LineRenderer> Line;  ///< A beam's.

    /// The pool key under which it returns.
    void SetIndex(int index) { _index = index; }
    void Release();

private:
    int _index = 0;
};

/// Holds the beams at key 0 and the hit flashes at key 1.
class TeslaParticlePool : public PoolSystem::ObjectsPool<TeslaParticle> {
public:
    static inline Ref<TeslaParticlePool> Instance;

    using ObjectsPool::Add;
    void Add(Ref<TeslaParticle> particle, int type) override;

private:
    void OnCreate() override { Instance = this; }
    Ref<TeslaParticle> Create(int type) override;
};

}  // namespace game
