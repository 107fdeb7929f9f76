#pragma once

#include <string>

namespace game {

/// The stored coin balance. Every operation but `SetAmount` fires `OnMonayChange`.
class MoneyData {
public:
    /// The balance in play: a negative stored one counts as nothing until play sets another.
    static float Amount();
    static void SetAmount(float value);
    /// The balance in whole coins, as it is shown and kept with a level: the fraction dropped, and held within 0 and
    /// the largest int.
    static int Coins();
    /// The same, rounded to the nearest coin.
    static int RoundedCoins();

    /// An empty `rewardName` keeps the gain out of the analytics.
    static void Add(float amount, const std::string& rewardName);
    /// There is no lower bound: ask `IsEnough` first.
    static void Spend(int amount, const std::string& rewardName);
    static bool IsEnough(int amount) { return Amount() >= static_cast<float>(amount); }
    static void Set(int coins);
    /// The developer's cheat.
    static void GetCoins() { Set(100000); }

private:
    /// The balance as the store holds it.
    static float Stored();
    /// `coins`, a whole form of the balance, held at 0 or above and said once when it is not the balance.
    static int Held(int coins);
};

}  // namespace game
