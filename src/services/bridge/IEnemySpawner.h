#pragma once

#include "services/Prelude.h"

namespace services {

/// The level's waves, as the shared services see them.
class IEnemySpawner {
public:
    static inline Ref<IEnemySpawner> EInstance;

    virtual ~IEnemySpawner() = default;
    /// From 1.
    virtual int CurrentWave() const = 0;
    virtual int WavesCount() const = 0;
};

}  // namespace services
