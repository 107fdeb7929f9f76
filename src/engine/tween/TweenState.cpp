/*
 * Moves tweens and sequences through time and fires their callbacks. `Advance` turns a clock's
 * delta into a position after the delay, `Seek` finds the loop and the fraction within it, and
 * `Show` eases that fraction for the track or, in a sequence, for the items. Adopted tweens ignore
 * `Advance` and are moved by their sequence's `Seek`. An ended tween stays in the list until
 * `StepAll` has finished its loop.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Tweens {
    std::vector<std::unique_ptr<TweenState>> all;
};

}  // namespace

void TweenState::Hook::Fire() const {
    if (!action || !owner.IsAlive()) return;
    // A copy, since the action may replace itself.
    Guarded({"a tween's callback", owner.Type()}, Tween::Action(action));
}

std::vector<std::unique_ptr<TweenState>>& TweenState::All() {
    return World::State<Tweens>().all;
}

TweenState& TweenState::Create(Owner owner, std::unique_ptr<TweenTrack> track, float seconds) {
    TweenState& state = *All().emplace_back(std::make_unique<TweenState>());
    state.owner = state.target = owner;
    state.track = std::move(track);
    state.duration = seconds > 0 ? seconds : 0;
    return state;
}

void TweenState::StepAll() {
    auto& all = All();
    // Callbacks may add tweens and so reallocate the list, hence the index. The count is taken
    // beforehand, so new tweens first move in the next step.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& state = *all[i];
        if (!state._nested && !state.owner.IsAlive()) state.End();
        if (state.clock != Clock::Manual) state.Advance(Time::Delta(state.clock));
    }
    std::erase_if(all, [](const auto& state) { return state->_ended; });
}

void TweenState::Advance(float seconds) {
    seconds *= timeScale;
    if (_nested || paused || seconds <= 0 || !IsActive()) return;
    _elapsed += seconds;
    if (_elapsed >= delay - Time::Tolerance) Seek(_elapsed - delay);
}

void TweenState::Complete() {
    if (loops >= 0 && !_atEnd) Seek(TotalSeconds());
}

void TweenState::Kill() {
    if (_ended) return;
    End();
    onKill.Fire();
}

void TweenState::End() {
    _ended = true;
    for (const Item& item : _items) {
        if (item.tween) item.tween->End();
    }
}

void TweenState::Adopt(double atSeconds, TweenState& child) {
    child._nested = true;
    // An endless child would never reach its end, so it plays once. Added at 2 with a delay of
    // 0.5, two loops of 1 second start at 2.5 and stretch the sequence to at least 4.5.
    child.loops = std::max(child.loops, 1);
    const double at = atSeconds + child.delay;
    _items.insert(std::ranges::upper_bound(_items, at, {}, &Item::at), {at, child});
    duration = std::max(duration, at + child.TotalSeconds());
}

void TweenState::Seek(double seconds) {
    if (!std::exchange(_begun, true)) {
        if (track && !Guarded({"a tween", owner.Type()}, [&] { track->Begin(relative); })) End();
        if (IsActive()) onStart.Fire();
    }
    const bool atEnd = loops >= 0 && seconds >= TotalSeconds() - Time::Tolerance;
    // A sequence keeps seeking items that are past their end; this keeps their callbacks from
    // firing again.
    if (atEnd && _atEnd) return;
    // With 3 loops of 2 seconds, 5 gives loop 2 and fraction 0.5, while the end at 6 stays in loop
    // 2 with fraction 1.
    const int loop = atEnd ? loops - 1 : duration > 0 ? static_cast<int>(std::max(seconds, 0.0) / duration) : 0;
    for (; _loop < loop && IsActive(); ++_loop) {
        Show(_loop, 1);
        if (IsActive()) onLoopComplete.Fire();
        if (loopType != LoopType::Yoyo && !track) Rewind();
    }
    _loop = loop;
    _atEnd = atEnd;
    Show(loop, atEnd || duration == 0 ? 1.0f : static_cast<float>(seconds / duration - loop));
    if (IsActive()) onUpdate.Fire();
    if (atEnd && IsActive()) Finish();
}

void TweenState::Finish() {
    // Ends before the callbacks, so a kill from inside them does nothing. A nested tween stays
    // active, as its sequence may play it again.
    if (!_nested) End();
    onLoopComplete.Fire();
    onComplete.Fire();
    if (!_nested) onKill.Fire();
}

void TweenState::Show(int loop, float fraction) {
    if (!IsActive()) return;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    float progress = curve && fraction < 1 ? curve->Evaluate(fraction) : Evaluate(ease, fraction);
    if (!track) return ShowItems(progress == 1 ? duration : progress * duration);
    // Loop 2 at progress 0.25 becomes 2.25, so each loop continues where the last one stopped.
    if (loopType == LoopType::Incremental) progress += static_cast<float>(loop);
    if (!Guarded({"a tween", owner.Type()}, [&] { track->Apply(progress); })) End();
}

void TweenState::ShowItems(double seconds) {
    const bool backwards = seconds < std::exchange(_itemsShownAt, seconds);
    for (std::size_t i = 0; i < _items.size() && !_ended; ++i) {
        // Going backwards, later items are undone first. The item is copied because a callback may
        // grow the list.
        const Item item = _items[backwards ? _items.size() - 1 - i : i];
        if (!item.tween || !item.tween->IsActive()) continue;
        if (seconds >= item.at - Time::Tolerance) {
            item.tween->Seek(seconds - item.at);
        } else if (backwards) {
            item.tween->Rewind();
        }
    }
}

// Back to the start values without any callback, ready to play again.
void TweenState::Rewind() {
    if (!_begun || !IsActive()) return;
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (item->tween) item->tween->Rewind();
    }
    _itemsShownAt = 0;
    _atEnd = false;
    if (track) Show(_loop = 0, 0);
}

}  // namespace engine
