#pragma once

#include "services/Prelude.h"

namespace services {

/// The level flow, as the shared services see it.
class IGameManager {
public:
    static inline Ref<IGameManager> GInstance;

    virtual ~IGameManager() = default;
    virtual int CurrentLevel() const = 0;
    /// The start of this level has been reported.
    virtual bool StartEventsOnceI() const = 0;
    virtual bool IsDebuggable() const = 0;
    virtual void SetIsDebuggable(bool debuggable) = 0;
    virtual void RestartLevel() = 0;
};

}  // namespace services
