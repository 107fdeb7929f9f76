/*
 * Implements the handles through which game code configures, chains and ends tweens, and the
 * functions that create them or act on many. A handle holds no settings itself: each call looks up
 * the shared state and quietly does nothing once the tween is no longer active. Sequences adopt
 * other tweens at a time offset, and an adopted tween can no longer be completed or killed by
 * itself. Delays and callbacks are ordinary tweens whose track changes nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {
namespace {

class IdleTrack : public TweenTrack {
    void Apply(float) override {}
};

// Writes one field if there is a state. The same handle comes back either way, so a chain of
// setters may go on after the tween has ended.
template <class Field, class Value>
Tween Assign(const Tween& tween, TweenState* state, Field TweenState::*field, Value value) {
    if (state) state->*field = std::move(value);
    return tween;
}

template <class Predicate>
int KillWhere(bool complete, Predicate matches) {
    auto& all = TweenState::All();
    int killed = 0;
    // Hooks run by a kill may start new tweens. Indexing survives growth of the list, and the
    // count taken beforehand leaves the newcomers alone.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& state = *all[i];
        if (!matches(state) || !state.IsActive() || state.IsNested()) continue;
        Tween(state).Kill(complete);
        ++killed;
    }
    return killed;
}

}  // namespace

TweenState* Tween::State() const {
    // A state that still exists but is no longer active counts as gone, which spares the callers a
    // second test.
    TweenState* state = _state.Get();
    return state && state->IsActive() ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    // Removes a curve set earlier, so the later of the two calls decides. A curve without keys is
    // ignored in the overload below.
    Assign(*this, State(), &TweenState::curve, std::nullopt);
    return Assign(*this, State(), &TweenState::ease, ease);
}

Tween Tween::SetEase(const Curve& curve) const {
    return curve.Keys().empty() ? *this : Assign(*this, State(), &TweenState::curve, curve);
}

Tween Tween::SetDelay(float seconds) const {
    return Assign(*this, State(), &TweenState::delay, std::max(seconds, 0.0f));
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    Assign(*this, State(), &TweenState::loopType, type);
    // Zero loops would mean no run at all and become one. Negative counts are stored as they are.
    return Assign(*this, State(), &TweenState::loops, loops == 0 ? 1 : loops);
}

Tween Tween::SetClock(Clock clock) const {
    return Assign(*this, State(), &TweenState::clock, clock);
}

Tween Tween::SetRelative() const {
    return Assign(*this, State(), &TweenState::relative, true);
}

Tween Tween::From() const {
    // Hands over the relative flag as it is now, so SetRelative has to come before this call to
    // have an effect on it. A sequence has no track and stays unchanged.
    if (TweenState* state = State(); state && state->track) state->track->Reverse(state->relative);
    return *this;
}

Tween Tween::SetId(std::string id) const {
    return Assign(*this, State(), &TweenState::id, std::move(id));
}

Tween Tween::SetTarget(Owner target) const {
    return Assign(*this, State(), &TweenState::target, target);
}

Tween Tween::SetTimeScale(float scale) const {
    return Assign(*this, State(), &TweenState::timeScale, scale);
}

Tween Tween::OnStart(Owner owner, Action action) const {
    return Assign(*this, State(), &TweenState::onStart, TweenState::Hook{owner, std::move(action)});
}

Tween Tween::OnUpdate(Owner owner, Action action) const {
    return Assign(*this, State(), &TweenState::onUpdate, TweenState::Hook{owner, std::move(action)});
}

Tween Tween::OnLoopComplete(Owner owner, Action action) const {
    return Assign(*this, State(), &TweenState::onLoopComplete, TweenState::Hook{owner, std::move(action)});
}

Tween Tween::OnComplete(Owner owner, Action action) const {
    return Assign(*this, State(), &TweenState::onComplete, TweenState::Hook{owner, std::move(action)});
}

Tween Tween::OnKill(Owner owner, Action action) const {
    return Assign(*this, State(), &TweenState::onKill, TweenState::Hook{owner, std::move(action)});
}

bool Tween::IsActive() const {
    return State() != nullptr;
}

bool Tween::IsPlaying() const {
    return State() && !State()->paused;
}

float Tween::TimeScale() const {
    return State() ? State()->timeScale : 1;
}

void Tween::Pause() const {
    Assign(*this, State(), &TweenState::paused, true);
}

void Tween::Play() const {
    Assign(*this, State(), &TweenState::paused, false);
}

void Tween::Complete() const {
    if (TweenState* state = State(); state && !state->IsNested()) state->Complete();
}

void Tween::Kill(bool complete) const {
    if (complete) Complete();
    // Looked up again, because completing may already have ended the tween.
    if (TweenState* state = State(); state && !state->IsNested()) state->Kill();
}

Sequence Sequence::Append(Tween tween) const {
    // Notes the present end as the place for this tween and for any Join that follows. In a
    // sequence of 2 seconds, the appended tween and those joined to it start at 2.
    if (TweenState* state = State()) state->lastAppendAt = state->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    // Both must be active; otherwise the sequence stays as it was.
    if (State() && tween.State()) State()->Adopt(State()->lastAppendAt, *tween.State());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    if (State() && tween.State()) State()->Adopt(atSeconds, *tween.State());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The pause is a delayed call without an action, whose length alone moves the end of the
    // sequence.
    return State() ? Append(tween::DelayedCall(State()->owner, seconds, {})) : *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    return State() ? Append(tween::DelayedCall(State()->owner, 0, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action action) const {
    return State() ? Insert(atSeconds, tween::DelayedCall(State()->owner, 0, std::move(action))) : *this;
}

namespace tween {

Tween Start(Owner owner, std::unique_ptr<TweenTrack> track, float seconds) {
    return Tween(TweenState::Create(owner, std::move(track), seconds));
}

Sequence MakeSequence(Owner owner) {
    const Sequence sequence(TweenState::Create(owner, nullptr, 0));
    // The children carry their own easing; another on the sequence would bend their timing as
    // well.
    sequence.SetEase(Ease::Linear);
    return sequence;
}

Tween DelayedCall(Owner owner, float seconds, Tween::Action action, Clock clock) {
    // Without a target, so that killing an object's tweens does not cancel the calls that it owns.
    return Start(owner, std::make_unique<IdleTrack>(), seconds)
        .SetTarget({})
        .SetClock(clock)
        .OnComplete(owner, std::move(action));
}

Tween Float(Owner owner, float from, float to, float seconds, std::function<void(float)> onValue) {
    return To<float>(
        owner, [from] { return from; }, std::move(onValue), to, seconds);
}

int Kill(Owner target, bool complete) {
    // A dead target is turned away first, since delayed calls have an empty target and might match
    // it.
    return target.IsAlive() ? KillWhere(complete, [&](const TweenState& state) { return state.target == target; }) : 0;
}

int KillById(std::string_view id, bool complete) {
    // Tweens without an id all share the empty one, so asking for it kills none.
    return KillWhere(complete, [&](const TweenState& state) { return !id.empty() && state.id == id; });
}

int KillAll(bool complete) {
    return KillWhere(complete, [](const TweenState&) { return true; });
}

bool IsTweening(Owner target) {
    return target.IsAlive() && std::ranges::any_of(TweenState::All(), [&](const auto& state) {
               return state->target == target && state->IsActive();
           });
}

int ActiveCount() {
    // Counts nested tweens too, unlike the numbers that the kill functions return.
    return static_cast<int>(std::ranges::count_if(TweenState::All(), &TweenState::IsActive));
}

void AdvanceManual(float seconds) {
    auto& all = TweenState::All();
    // The count is fixed beforehand, so tweens made by callbacks during this call wait for the
    // next one.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        if (all[i]->clock == Clock::Manual) all[i]->Advance(seconds);
    }
}

}  // namespace tween
}  // namespace engine
