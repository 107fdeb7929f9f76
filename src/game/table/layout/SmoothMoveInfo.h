#pragma once

#include "services/Prelude.h"

namespace game {

/// How an animated layout group moves this child next.
class SmoothMoveInfo : public Component {
public:
    float Delay = 0;             ///< Seconds before a move starts.
    bool NeedForceReset = true;  ///< Start a fresh move even if one is already heading for the same place.
    Callback<> OnComplete;

    void FireComplete() {
        NeedForceReset = false;
        OnComplete.Invoke();
    }

    void SetDelayZeroOnComplete() { OnComplete.Add(this, &SmoothMoveInfo::SetDelayZero); }

    void SetDelayZero() {
        OnComplete.Remove(this, &SmoothMoveInfo::SetDelayZero);
        Delay = 0;
        NeedForceReset = false;
    }
};

}  // namespace game
