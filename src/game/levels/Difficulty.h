#pragma once

#include <vector>

#include "game/levels/DifficultyType.h"
#include "services/Prelude.h"

namespace game {

/// Keeps the factor by which the spawner scales the number of enemies. It falls after failed attempts, grows after
/// well-defended waves and gets a bonus on a win streak. In variant B it never changes by itself.
class Difficulty : public Component {
public:
    struct DifficultyInfo {
        DifficultyType Type{};
        float WaveIncrement = 0;  ///< Added after each well-defended wave.
        float TotalCap = 1;       ///< Of the ratio without the streak bonus.
    };

    static inline Ref<Difficulty> Instance;

    std::vector<DifficultyInfo> Difficulties;

    float DifficultyRatio = 1;  ///< 1 plays the level as designed.
    Event<> OnDifficultyChanged;

    /// What the ratio is made of, for saving and restoring.
    float WaveIncrease = 0;
    float WinStreak = 0;  ///< The bonus in force.
    bool HasRevived = false;
    bool HadWinStreak = false;  ///< When the level began.
    float LevelDecrease() const;
    void SetLevelDecrease(float decrease);

    DifficultyType Type() const { return _difficulty.Type; }
    void UpdateDifficulty() { OnDifficultyChanged.Invoke(); }
    /// Recomputes the ratio.
    void CheckDifficulty();
    void Revived();
    void ResetWinStreak();
    void IncreaseWinStreak();

private:
    void OnCreate() override;
    void Start() override;
    Routine CheckNextStep();
    void CheckWinStreakOnce();
    bool CanIncrease() const;

    DifficultyInfo _difficulty;
    bool _checkedWinStreak = false;
    float _winStreakIncrease = 0.2f;
};

}  // namespace game
