#pragma once

#include "services/Prelude.h"

namespace services {

/// The count of rewarded videos watched, as the shared services see it.
class IRVWatchEventData {
public:
    static inline Ref<IRVWatchEventData> RInstance;

    virtual ~IRVWatchEventData() = default;
    virtual int RVsCount() const = 0;

    Callback<> OnRVWatched;
};

}  // namespace services
