#pragma once

#include <cstdint>

namespace engine {

/// Which clock a tween or an animation follows.
enum class Clock {
    Engine,    ///< Stops while `Time::Scale()` is 0.
    Unscaled,  ///< Never stops.
    Manual,    ///< Moves only in `tween::AdvanceManual`; the game clock drives it.
};

/// The clocks of the fixed step, in seconds.
class Time {
public:
    static constexpr float Step = 1.0f / 60.0f;
    /// Rounding must not make a wait of a whole number of steps last one more.
    static constexpr double Tolerance = 1e-5;

    /// This step's length on the engine clock.
    static float Delta() { return _delta; }
    static float UnscaledDelta() { return Step; }
    static float Delta(Clock clock) { return clock == Clock::Unscaled ? Step : _delta; }
    /// Since the application started.
    static double Now() { return _now; }
    static double UnscaledNow() { return static_cast<double>(_stepCount) / 60.0; }
    static std::uint64_t StepCount() { return _stepCount; }
    /// Seconds since 1970: the start of the application plus `UnscaledNow`, so that a replay sees the same dates.
    static double Utc() { return _utcAtStart + UnscaledNow(); }

    static float Scale() { return _scale; }
    /// Takes effect with the next step.
    static void SetScale(float scale) { _scale = scale; }

private:
    friend class World;
    static void Reset(double utc);
    static void Advance();

    static inline float _scale = 1;
    static inline float _delta = Step;
    static inline double _now = 0;
    static inline double _utcAtStart = 0;
    static inline std::uint64_t _stepCount = 0;
};

}  // namespace engine
