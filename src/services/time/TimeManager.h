#pragma once

#include <algorithm>

namespace services {

/// The game clock: the factor by which all gameplay timing is multiplied. Pause and speed are independent, and pauses
/// are not counted: one `Resume` ends them all. Every operation but `SetTime` fires `OnGameSpeedChanges`.
class TimeManager {
public:
    /// 0 while paused, 1 normally, 2 at double speed.
    static float Time() { return std::clamp(_time * _gameSpeed, 0.0f, 2.0f); }
    /// Sets the pause factor.
    static void SetTime(float time) { _time = time; }
    /// The pause factor alone.
    static float NormilizedTime() { return _time; }

    static void Initialize();
    static void Pause();
    static void Resume();
    static void SpeedUp();
    static void SpeedDown();

private:
    friend struct TimeManagerReset;

    static inline float _time = 0;
    static inline float _gameSpeed = 0;
};

}  // namespace services
