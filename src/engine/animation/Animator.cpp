/*
 * Runs each animator's state machine in two separate passes. StepAll lets at most one transition
 * fire, advances the clip time and reports the clip events passed; PoseAll samples the current
 * clip and writes the result to the parts. The state index and the time link the two passes, so
 * stepping never needs a drawn frame. Parts are looked up once, at creation, in the order of the
 * states and their tracks, and posing pairs them with tracks by index.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Errors.h"

namespace engine {

using Channel = AnimationClip::Channel;

// The local transform found here becomes the part's rest pose, to which clip values are applied as
// offsets. A track with an empty part name drives the animator's own object.
void Animator::OnCreate() {
    for (const auto& state : _controller->states) {
        auto& parts = _parts.emplace_back();
        for (const auto& track : state.clip.tracks) {
            const Ref<Object> part = track.part.empty() ? Ref(GetObject()) : GetObject().Find(track.part);
            if (!part) throw std::logic_error(GetObject().name + " has no part named " + track.part);
            parts.push_back({part, part->LocalPosition(), part->LocalRotation(), part->LocalScale()});
        }
    }
}

// Disabling only the component, on an object that stays active, keeps the state and parameters. A
// parameter that no transition names, such as one used only for speed, keeps its value even on
// deactivation.
void Animator::OnDisable() {
    if (GetObject().IsActiveInHierarchy()) return;
    for (const auto& transition : _controller->transitions) _parameters.erase(transition.parameter);
    Play(_controller->states.at(0).name);
}

void Animator::SetBool(const std::string& name, bool value) {
    _parameters[name] = value ? 1 : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    _parameters[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0;
}

float Animator::GetFloat(const std::string& name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const auto& states = _controller->states;
    const auto found = std::ranges::find(states, state, &AnimatorController::State::name);
    if (found == states.end()) throw std::logic_error("No animator state named " + std::string(state));
    _state = found - states.begin();
    // With a clip of 2 seconds, a normalizedTime of 0.5 starts at 1 second.
    _time = normalizedTime * found->clip.length;
    // Otherwise a ClipEnds transition could leave the new state on the strength of the old clip.
    _clipEnded = false;
}

void Animator::StepAll() {
    All().ForEach([](Animator& animator) { Guarded({"an animator"}, [&] { animator.Step(); }); });
}

void Animator::Step() {
    // Comes before time moves, so a clip end noted in one step is acted on in the next.
    TakeTransition();
    const AnimatorController::State& state = CurrentState();
    const auto factor = state.speedParameter.empty() ? _parameters.end() : _parameters.find(state.speedParameter);
    const float advance = Time::Delta(clock) * speed * (factor == _parameters.end() ? 1 : factor->second);
    const float length = state.clip.length;
    // The negated tests also stop on NaN. A step without progress fires no events and leaves
    // _clipEnded as it was.
    if (!(advance > 0) || !(length > 0)) return;

    const float from = _time;
    const float to = from + advance;
    _clipEnded = to >= length;
    _time = state.clip.loop ? std::fmod(to, length) : std::min(to, length);
    // Takes the unwrapped `to`. With a looping clip of length 1, from 0.8 and an advance of 1.5,
    // this covers 0.8 to 2.3; the loop then covers 0 to 1.3 and 0 to 0.3, and _time is 0.3.
    FireEvents(state.clip, from, to);
    // A fast clip can go round more than once in a step, and every pass counts.
    for (float rest = to; state.clip.loop && rest >= length;) FireEvents(state.clip, 0, rest -= length);
}

void Animator::TakeTransition() {
    using enum AnimatorController::When;
    const std::string& current = CurrentState().name;
    for (const auto& transition : _controller->transitions) {
        // A transition from any state skips its own target, or it would restart that state for as
        // long as it held. A trigger may restart it, because taking it clears it.
        const bool applies = transition.from.empty() ? transition.to != current || transition.when == Triggered
                                                     : transition.from == current;
        if (!applies) continue;
        // ClipEnds ignores the parameter. An unset parameter reads as 0, so a False transition
        // holds before anything is set.
        const bool holds =
            transition.when == ClipEnds ? _clipEnded : GetBool(transition.parameter) == (transition.when != False);
        if (!holds) continue;
        if (transition.when == Triggered) ResetTrigger(transition.parameter);
        return Play(transition.to);
    }
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (const auto& event : clip.events) {
        // Activity is checked for each event, since a listener may deactivate the animator midway.
        // An event at exactly `to` is left to the step that starts there.
        if (event.time >= from && event.time < to && IsActiveAndEnabled()) OnClipEvent.Invoke(event.name);
    }
}

void Animator::PoseAll() {
    All().ForEach([](Animator& animator) { animator.Pose(); });
}

void Animator::Pose() {
    if (_parts.size() != _controller->states.size()) return;
    // Parts of the state last posed go back to rest first; the new state may not animate them, and
    // they would keep their last pose. Rest is 0 for position and rotation, but 1 for scale, which
    // multiplies.
    if (const std::size_t left = std::exchange(_posedState, _state); left != _state) {
        for (std::size_t i = 0; i < _parts[left].size(); ++i) {
            const Channel channel = _controller->states[left].clip.tracks[i].channel;
            _parts[left][i].Pose(channel, Vec3(channel == Channel::Scale ? 1 : 0));
        }
    }
    const auto& tracks = CurrentState().clip.tracks;
    for (std::size_t i = 0; i < _parts[_state].size(); ++i) {
        _parts[_state][i].Pose(tracks[i].channel, tracks[i].Sample(_time));
    }
}

void Animator::Part::Pose(Channel channel, Vec3 value) const {
    // The object may have been destroyed since creation.
    if (!object) return;
    switch (channel) {
        case Channel::Position: return object->SetLocalPosition(restPosition + value);
        case Channel::Rotation: return object->SetLocalRotation(restRotation * Euler(value));
        case Channel::Scale: return object->SetLocalScale(restScale * value);
    }
}

}  // namespace engine
