#pragma once

#include "services/suite/ISuite.h"

namespace services {

/// Whether the publisher's suite is ready.
class PelkoCore {
public:
    static bool IsInitialized() { return ISuite::Current && ISuite::Current->IsInitialized(); }

    static inline Event<> OnInitialized;
};

}  // namespace services
