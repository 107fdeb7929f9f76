#pragma once

#include "services/attribution/IAttribution.h"
#include "services/local/EventLog.h"
#include "services/local/LocalService.h"

namespace services {

/// Attribution that never leaves the machine: events go to "attribution.jsonl" in the save folder.
class LocalAttribution : public LocalService, public IAttribution {
public:
    /// How a real service may let the game down.
    struct Conditions {
        bool absent = false;  ///< Counts when it is created.
        float delay = 0;      ///< Unscaled seconds that each event takes.
        bool throws = false;
    };

    /// For tests to set once the world exists.
    static Conditions conditions;

    void TrackEvent(const std::string& token) override;

private:
    void OnCreate() override { TakeOffice(Current, conditions.absent); }

    EventLog _log{"attribution.jsonl"};
};

}  // namespace services
