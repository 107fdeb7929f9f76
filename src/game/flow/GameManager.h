#pragma once

#include <any>
#include <optional>

#include "game/levels/EnvironmentInfo.h"
#include "services/bridge/IGameManager.h"

namespace services {
class AdditionalData;
}

namespace game {

struct GameplayData;
struct Saving;

/// Starts the level, drives the game-time tweens, shows the level's skin and restarts.
///
/// A level is never reset in place: every restart reloads the scene. Creating this component resets the static state
/// that outlives a scene, the bus included, so it must be created before anything that listens.
class GameManager : public Component, public IGameManager {
public:
    /// Skins 0 to 3 take turns by the decade of the level.
    static constexpr int HardEnvironment = 4;
    static constexpr int BonusEnvironment = 5;
    static constexpr int EnvironmentCount = 6;

    static inline Ref<GameManager> Instance;
    static inline int reviveCount = 0;  ///< Revives used on this level; it survives a reload.
    static inline int Level = 0;        ///< The level of this scene, also after a win has raised the stored one.

    bool Debuggable = false;
    Vec3 _enemiesCameraLookOffset{0};          ///< Added to the direction that enemies' billboards face.
    Vec3 _enemiesCameraLookOffsetPosition{0};  ///< The local position of such a billboard's second child.
    std::vector<EnvironmentInfo> _environmentInfo;
    float _distanceOfClick = 0.25f;
    Ref<Label> apkVersion;
    std::vector<int> tutorialLevels;  ///< Their lessons deal the first figures.
    /// Once per scene: the level has started afresh, or a stored one has been resumed or declined.
    Callback<> OnGameStarted;

    /// How far, in world units, a finger moves before its press is a drag.
    static float DistanceOfClick() { return Instance->_distanceOfClick; }
    static int IsRevive() { return reviveCount; }
    static void SetIsRevive(int count) { reviveCount = count; }
    static int GetEnvironmentIndex();

    bool StartEventsOnce() const { return _startEventsOnce; }
    /// The skin that was chosen at the start.
    int GetEnvironment() const { return _environmentId; }
    std::shared_ptr<Material> BrickDefaultMaterial() const;
    std::shared_ptr<Material> BrickBlackDefaultMaterial() const;
    /// The letter of the variant being played; empty without remote configuration.
    std::string GetVersionCode() const;
    int Id() const;
    void SetId(int id);
    /// Gives up this attempt and plays the level again.
    void Restart();

    int CurrentLevel() const override { return Level; }
    bool StartEventsOnceI() const override { return _startEventsOnce; }
    bool IsDebuggable() const override { return Debuggable; }
    void SetIsDebuggable(bool debuggable) override { Debuggable = debuggable; }
    /// Also forgets the revives and the free rerolls used.
    void RestartLevel() override;

    // The mission events (GameManagerMissions.cpp): a start, a step for every wave, and one end

    /// The castle has fallen, and no revive has followed.
    bool IsLost() const { return _lost; }
    /// Reports a level that was left without an end event, if there is one.
    static void HandlePreviousGameEvent();
    /// Reports the unfinished level as abandoned in that wave, from the records that were kept of it.
    static void FirePreviousGameMissionAbandon(int wave);

    // The gameplay records (GameManagerRecords.cpp). `nextStep` asks about the wave that has just ended.

    static GameplayData MeasureGameplayData(bool nextStep);
    /// Adds "gameplay_data": a `StepGameplayData` with `stepData`, else a `GameplayData`.
    static void FillGameplayData(AdditionalData& data, bool nextStep, bool stepData,
                                 const std::function<void()>& onComplete = {});
    static void FillStartGameplayData(AdditionalData& data);
    static void FillEconomyData(AdditionalData& data);
    /// The `StepGameplayData` derived from a `GameplayData`. Anything else is logged and comes back as it is.
    static std::any CreateStepData(const std::any& data);
    /// The sum of the placed figures' levels.
    static int GetActiveFigures();
    /// `defaultValue` on a level without mechanics.
    static std::optional<bool> IsAllMechanicsUsed(std::optional<bool> defaultValue);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void InitializeAwake();
    void InitializeStart();
    void Decline(const Saving& saving);
    void InitializeEnvironment();
    void ShowVersion();
    void TryAgain();
    const EnvironmentInfo& BrickEnvironment() const;

    void HookMissionEvents();
    void StartMission();
    static void ReportFailure();
    static void ReportAbandon();
    void DelayedLoseDataGather();
    void SaveLastEconomyData();
    void Lost() { _lost = true; }
    void Revived() { _lost = false; }

    bool _startEventsOnce = false;
    bool _lost = false;
    int _environmentId = 0;
};

}  // namespace game
