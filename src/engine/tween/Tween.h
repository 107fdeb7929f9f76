#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// What a tween moves.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    /// Called once, when the delay ends: the moment to read the start value.
    virtual void Begin(bool /*relative*/) {}
    /// Swaps the given end value with the present one.
    virtual void Reverse(bool /*relative*/) {}
    /// 0 is the start and 1 the end; an ease may overshoot both.
    virtual void Apply(float progress) = 0;
};

/// A handle to a running tween. Every call on one that is empty, finished or killed does nothing.
///
/// A tween starts by itself, on the engine clock, with `Ease::OutQuad`, and dies with the owner it was made for.
/// Each callback has an owner of its own and is skipped when that is gone.
class Tween {
public:
    using Action = std::function<void()>;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : _state(state) {}

    Tween SetEase(Ease ease) const;
    /// The curve maps time, 0 to 1, to progress.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetClock(Clock clock) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// Jumps to the given end value now, and moves from there to the present one.
    Tween From() const;
    /// For `tween::KillById`.
    Tween SetId(std::string id) const;
    /// For `tween::Kill`; the owner by default.
    Tween SetTarget(Owner target) const;
    Tween SetTimeScale(float scale) const;

    /// Each replaces the callback set before.
    Tween OnStart(Owner owner, Action action) const;
    Tween OnUpdate(Owner owner, Action action) const;
    Tween OnLoopComplete(Owner owner, Action action) const;
    Tween OnComplete(Owner owner, Action action) const;
    /// Also after completion.
    Tween OnKill(Owner owner, Action action) const;

    /// Neither finished nor killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    float TimeScale() const;
    void Pause() const;
    void Play() const;
    /// Jumps to the end and runs the callbacks. An endless tween has no end, and goes on.
    void Complete() const;
    void Kill(bool complete = false) const;

protected:
    friend class Sequence;
    /// Null unless active.
    TweenState* State() const;

private:
    Ref<TweenState> _state;
};

/// Tweens and calls on one time line, which is linear by default. A tween that is added follows the sequence's clock
/// and is killed only with it. Chain the building calls first, then those of `Tween`.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything added so far.
    Sequence Append(Tween tween) const;
    /// Together with the last thing appended.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Calls belong to the sequence's owner.
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float atSeconds, Action action) const;
};

namespace tween {

Tween Start(Owner owner, std::unique_ptr<TweenTrack> track, float seconds);
Sequence MakeSequence(Owner owner);
/// Calls `action` after `seconds`; never before returning.
Tween DelayedCall(Owner owner, float seconds, Tween::Action action, Clock clock = Clock::Engine);
/// Hands `onValue` the values from `from` to `to`.
Tween Float(Owner owner, float from, float to, float seconds, std::function<void(float)> onValue);

/// Each returns how many it killed.
int Kill(Owner target, bool complete = false);
int KillById(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(Owner target);
int ActiveCount();
/// Moves the tweens of `Clock::Manual`.
void AdvanceManual(float seconds);

/// Moves a value that is read and written through two functions.
template <class T>
class PropertyTrack : public TweenTrack {
public:
    PropertyTrack(std::function<T()> get, std::function<void(T)> set, T end)
        : _get(std::move(get)), _set(std::move(set)), _end(end) {}

    void Begin(bool relative) override {
        if (_reversed) return;
        _start = _get();
        if (relative) _end = _start + _end;
    }
    void Reverse(bool relative) override {
        Begin(relative);
        std::swap(_start, _end);
        _reversed = true;
        _set(_start);
    }
    void Apply(float progress) override { _set(LerpUnclamped(_start, _end, progress)); }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _start{};
    T _end;
    bool _reversed = false;
};

/// Tweens any float, vector, colour or rotation. The two functions are only called while `owner` lives.
template <class T>
Tween To(Owner owner, std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
         T end, float seconds) {
    return Start(owner, std::make_unique<PropertyTrack<T>>(std::move(get), std::move(set), end), seconds);
}

/// Tweens a field of `owner`.
template <class T>
Tween Field(Owner owner, T& field, std::type_identity_t<T> end, float seconds) {
    return To<T>(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

}  // namespace tween
}  // namespace engine
