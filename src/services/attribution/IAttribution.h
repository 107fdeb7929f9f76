#pragma once

#include "services/Prelude.h"

namespace services {

/// What the game needs of an attribution service. While there is none, events are dropped.
class IAttribution {
public:
    static inline Ref<IAttribution> Current;

    virtual ~IAttribution() = default;
    virtual void TrackEvent(const std::string& token) = 0;
};

}  // namespace services
