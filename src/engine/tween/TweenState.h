#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` handle points to. The world owns it, and frees it some time after it has ended.
/// A sequence is one without a track, whose items it moves along its own time line.
class TweenState : public Tracked {
public:
    struct Hook {
        Owner owner;
        Tween::Action action;

        void Fire() const;
    };

    static TweenState& Create(Owner owner, std::unique_ptr<TweenTrack> track, float seconds);
    static std::vector<std::unique_ptr<TweenState>>& All();
    /// The tweens' phase of the step.
    static void StepAll();

    bool IsActive() const { return !_ended && owner.IsAlive(); }
    bool IsNested() const { return _nested; }
    /// With every loop; an endless tween counts as one loop.
    double TotalSeconds() const { return duration * std::max(loops, 1); }

    void Advance(float seconds);
    void Complete();
    void Kill();
    /// Takes `child` onto this sequence's time line.
    void Adopt(double atSeconds, TweenState& child);

    Owner owner;
    Owner target;
    std::string id;
    std::unique_ptr<TweenTrack> track;
    double duration = 0;
    double delay = 0;
    double lastAppendAt = 0;
    float timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Engine;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool relative = false;
    bool paused = false;
    Hook onStart, onUpdate, onLoopComplete, onComplete, onKill;

private:
    struct Item {
        double at;
        Ref<TweenState> tween;
    };

    /// `seconds` counts from the end of the delay.
    void Seek(double seconds);
    void Show(int loop, float fraction);
    void ShowItems(double seconds);
    void Rewind();
    void Finish();
    void End();

    std::vector<Item> _items;  ///< In order of time.
    double _elapsed = 0;       ///< With the delay.
    double _itemsShownAt = 0;
    int _loop = 0;
    bool _begun = false;
    bool _atEnd = false;
    bool _nested = false;
    bool _ended = false;
};

}  // namespace engine
