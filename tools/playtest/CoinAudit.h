#pragma once

#include <string>
#include <vector>

#include "services/Prelude.h"

namespace game {
class Figure;
}

namespace playtest {

/// Balances the books of a level after every step. Coins leave the purse only for a figure, a reroll or a refill, at
/// its price; none come in before the level is won; and a figure loses its lock only for its price or for one video.
class CoinAudit : public engine::Component {
public:
    using Faults = std::vector<std::string>;

    /// Starts to watch the level in play, unless it is watched already. `faults` must outlive the scene.
    static void Watch(Faults& faults);

    explicit CoinAudit(Faults* faults) : _faults(faults) {}

private:
    struct Books {
        int coins = 0;
        int rerollPrice = 0;
        int boosters = 0;  ///< Uses owned, of all kinds.

        static Books Now();
    };

    void OnCreate() override;
    void LateUpdate() override;
    /// Forgets the figures that have lost their locks, and returns what was to be paid for them.
    int SettleLocks(bool tableCleared);
    void NoteLocks();

    Faults* _faults;
    Books _before;
    std::vector<engine::Ref<game::Figure>> _locked;
    int _videos = 0;  ///< Watched for a lock, in this step.
    bool _waveStarted = false;
};

}  // namespace playtest
