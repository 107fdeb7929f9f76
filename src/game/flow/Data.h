#pragma once

namespace game {

/// The player's stored booster stocks, double-speed state and progress through the booster lessons.
class Data {
public:
    static int CannonBoost();
    static void SetCannonBoost(int value);
    static int FreezeBooster();
    static void SetFreezeBooster(int value);
    static int NewBlockBooster();
    static void SetNewBlockBooster(int value);
    static int NewCannon();
    static void SetNewCannon(int value);
    /// A grant of double speed is held.
    static bool IsTakenSpeedUp();
    static void SetIsTakenSpeedUp(bool value);
    /// Seconds of that grant used so far.
    static float Speed2xTime();
    static void SetSpeed2xTime(float value);
    /// The last level was left at double speed.
    static bool LastGameSpeed();
    static void SetLastGameSpeed(bool value);
    /// How many booster lessons are done.
    static int BoosterTutorials();
    static void SetBoosterTutorials(int value);
    /// The one free double speed has been used.
    static bool FreeSpeed2x();
    static void SetFreeSpeed2x(bool value);
};

}  // namespace game
