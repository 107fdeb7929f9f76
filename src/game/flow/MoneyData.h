#pragma once

#include <string>

namespace game {

/// The stored coin balance. Every operation but `SetAmount` fires `OnMonayChange`.
class MoneyData {
public:
    static float Amount();
    static void SetAmount(float value);
    /// The balance in whole coins, as it is shown and kept with a level: the fraction dropped, and held within 0 and
    /// the largest int.
    static int Coins();

    /// An empty `rewardName` keeps the gain out of the analytics.
    static void Add(float amount, const std::string& rewardName);
    /// There is no lower bound: ask `IsEnough` first.
    static void Spend(int amount, const std::string& rewardName);
    static bool IsEnough(int amount) { return Amount() >= static_cast<float>(amount); }
    static void Set(int coins);
    /// The developer's cheat.
    static void GetCoins() { Set(100000); }
};

}  // namespace game
