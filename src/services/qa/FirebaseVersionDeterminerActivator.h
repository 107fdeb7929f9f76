#pragma once

#include <vector>

#include "engine/core/StaticReset.h"
#include "services/Prelude.h"

namespace services {

class PointersHandler;

/// Unlocks the hidden QA mode on a gesture: taps on numbered areas in order, or a long press on each of some areas.
/// The mode lasts until the application closes, and is never stored.
class FirebaseVersionDeterminerActivator : public Component {
public:
    bool EnableDebuggable = true;  ///< A scene that starts unlocked gets its debuggable flag back.
    bool UseHolding = false;
    std::vector<int> TapSequence;
    std::vector<Ref<PointersHandler>> Pointers;
    float SecondsToHold = 5;
    std::vector<Ref<Object>> ToEnable;

    /// A wrong tap starts the sequence again, and is not its first tap.
    void Tap(int number);
    void CheckHolding();
    /// The gesture is complete.
    bool IsValid() const;
    /// Only once unlocked.
    void EnableObject();
    void DisableObject();

private:
    void Start() override;
    void CountHold(Ref<PointersHandler> area);

    static inline bool _alreadyHolded = false;
    static const StaticReset _reset;
    std::vector<Ref<PointersHandler>> _holdedPointers;
    std::vector<int> _currentSequence;
};

}  // namespace services
