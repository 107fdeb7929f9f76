#pragma once

#include <map>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// A state machine of clips. Immutable once built, and shared by its animators.
struct AnimatorController {
    struct State {
        std::string name;
        AnimationClip clip;
        std::string speedParameter;  ///< A float that multiplies this state's speed (1 until it is set); or empty.
    };

    enum class When { True, False, Triggered, ClipEnds };

    struct Transition {
        std::string from;  ///< Empty for any other state.
        std::string to;
        When when = When::ClipEnds;
        std::string parameter;
    };

    std::vector<State> states;            ///< The first is where an animator starts.
    std::vector<Transition> transitions;  ///< The first that holds is taken, one a step.
};

/// Plays a controller on the parts below its object. Clip events fire whether or not anything is drawn.
/// Deactivating it returns it to its first state and clears its booleans and triggers.
class Animator : public Listed<Animator> {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller)) {}

    float speed = 1;
    Clock clock = Clock::Engine;
    Event<const std::string&> OnClipEvent;

    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    /// Stays set until a transition takes it.
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    void ResetTrigger(const std::string& name) { SetBool(name, false); }
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    /// Jumps to a state, at a fraction of its clip. Throws for an unknown one.
    void Play(std::string_view state, float normalizedTime = 0);
    const std::string& StateName() const { return CurrentState().name; }
    float NormalizedTime() const { return _time / CurrentState().clip.length; }

    /// The animators' phase of the step.
    static void StepAll();
    /// Moves the parts to where the clips have got to. Only drawing needs that, so it is done once a drawn frame; game
    /// rules must not read the place of an animated part.
    static void PoseAll();

private:
    struct Part {
        Ref<Object> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;

        void Pose(AnimationClip::Channel channel, Vec3 value) const;
    };

    void OnCreate() override;
    void OnDisable() override;
    const AnimatorController::State& CurrentState() const { return _controller->states.at(_state); }
    void Step();
    void TakeTransition();
    void FireEvents(const AnimationClip& clip, float from, float to);
    void Pose();

    std::shared_ptr<const AnimatorController> _controller;
    std::map<std::string, float, std::less<>> _parameters;
    std::vector<std::vector<Part>> _parts;  ///< By state, then by track.
    std::size_t _state = 0;
    std::size_t _posedState = 0;
    float _time = 0;
    bool _clipEnded = false;
};

}  // namespace engine
