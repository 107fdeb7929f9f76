#pragma once

#include <map>
#include <span>

#include "game/analytics/PathInfoHolder.h"
#include "game/analytics/PathsCollection.h"
#include "services/Prelude.h"
#include "services/suite/AdditionalData.h"

namespace game {

/// Collects the facts of one level for the analytics: it counts what the player obtains and spends, reports every
/// named coin movement, and measures the maze.
///
/// Where a measure takes `isLast` or `nextStep`, true means the wave that has just ended and false the current one.
/// Results have one entry for each entrance of that wave. A missing or cut route measures 0.
class PelkoEvents : public Component {
public:
    /// Where the player is, as it goes with an economy event.
    struct MissionData {
        std::string mission_type;
        std::string mission_name;
        std::string mission_id;
        int mission_attempt = 0;
        int step_count = 0;
        std::string step_name;
    };

    using PathsAction = std::function<void(const std::vector<int>& lengths, const std::vector<int>& ratios)>;

    static inline Ref<PelkoEvents> Instance;

    PathInfoHolder InfoHolder;
    int CoinSpent = 0;                   ///< On rerolls and table figures; boosters do not count.
    std::vector<PathsCollection> Paths;  ///< As last measured.
    Event<> OnRVWatched;                 ///< A revive or a figure was paid by video.
    Event<> OnEnemyPathChanged;          ///< An enemy got at least as far as any other on its route.

    // Counters and coins

    int RvBlocks() const { return _rvBlocks; }
    int PurchasedBlocks() const { return _purchasedBlocks; }
    int RevivedCount() const { return _revivedCount; }
    void SetRvBlocks(int count) { _rvBlocks = count; }
    void SetPurchasedBlocks(int count) { _purchasedBlocks = count; }
    static void EconomyEvent(int goldCoinsAmount, const std::string& product, bool isReceived);
    static AdditionalData FillAdditionalData();

    // The maze (PelkoEventsPaths.cpp)

    /// Measures the routes anew and calls `action` at once: world units, and percent of the reference.
    void GetPaths(bool isLast, const PathsAction& action);
    /// The damage per second that the figures' first cannons can bring to bear, summed over every unit of the route.
    std::vector<int> CalculateTotalPathDamage(bool nextStep);
    /// Percent of the reference.
    std::vector<int> CalculateTotalPathDamageRatio(int pathsCount, bool isLast, const std::vector<int>& damages) const;
    /// Percent of the route, in the current or last wave.
    int GetEnemyMaxDistance(int index) const;
    /// Replaces the references by lines such as "7: 20; 24.5", a length for each wave.
    void ParseFromClipboard(const std::string& clipboard);

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    Routine TrackFromNextStep();
    void Revived();
    void OnPurchasedBlock() { ++_purchasedBlocks; }
    void OnGotRvBlock();
    void MoneySpent(int amount) { CoinSpent += amount; }

    void WaveStarted();
    void EnemyDead(Vec3 position, int pathIndex);
    void PreparePaths(int count);
    const PathNormalForWave* GetWavePathTarget(bool isLast) const;
    std::vector<int> GetPathRatios(bool isLast, std::span<const float> lengths) const;
    int PlacePoints(int index);
    void PopulateRecordedPoints(std::span<const Vec2i> cells);
    int CalculateDamage() const;

    int _rvBlocks = 0;
    int _purchasedBlocks = 0;
    int _revivedCount = 0;
    std::vector<Vec3> _recorded;             ///< A point every unit along the route being scored.
    std::map<int, float> _maxEnemyDistance;  ///< By route, from 0 at the entrance to 1 at the castle.
};

void to_json(nlohmann::json& json, const PelkoEvents::MissionData& data);

}  // namespace game
