#pragma once

#include <cstdint>

#include "engine/math/Random.h"

namespace playtest {

class Session;

/// A patient player who takes over a level in any state and brings it to an end, won or lost. It never restarts the
/// level, so where it fails, a person would have been stuck too.
class Finisher {
public:
    Finisher(Session& session, std::uint64_t seed) : _session(session), _dice(seed) {}

    /// Closes what is open over the level and lets everything come to rest.
    void Settle();
    /// Plays until the level is won or lost. False when the game stops moving on.
    bool PlayOut();
    /// The same, and until the level's last panel has led on to a level.
    bool Finish() { return PlayOut() && LeaveEndPanel(); }

private:
    bool Dismiss();
    bool LeaveEndPanel();
    void Prepare();
    void ReopenRoutes();
    void PlaceFromTable();

    Session& _session;
    engine::Random _dice;
};

}  // namespace playtest
