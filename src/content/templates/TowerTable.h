#pragma once

#include "game/towers/CannonStats.h"
#include "services/Prelude.h"

namespace services {
class JsonValue;
}

namespace content {

/// The statistics in assets/towers.json. Distances are world units, times game seconds.
struct TowerTable {
    struct MortarRow {
        float minRange, maxRange, cooldown, minFlightTime, maxFlightTime, damage, blastRadius;
        float fireRadius, fireDamage, fireInterval, fireDuration;
    };

    struct TeslaRow {
        float range, cooldown, damage, chainRange, chainDelay;
        int chainCount;
    };

    CannonStats cannon;  ///< All levels have one range, because a figure's ring has one size.
    float bulletSpeed;
    MortarRow mortar;
    TeslaRow tesla;

    /// Both throw an `AssetError` for a bad field.
    static TowerTable Read(const JsonValue& file);
    static TowerTable Load();
    /// Loaded once for each run of the application.
    static const TowerTable& Get();
};

}  // namespace content
