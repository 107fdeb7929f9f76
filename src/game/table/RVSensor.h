#pragma once

#include <functional>
#include <vector>

#include "services/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

class Figure;
class SensorInfoScaler;
class TableSensor;

/// A slot's video lock: the figure is unlocked once the player has watched a rewarded video.
class RVSensor : public Component {
public:
    using Action = std::function<void()>;

    Ref<TableSensor> tableSensor;
    Ref<Object> particle;
    Ref<Object> adIcon;
    Ref<Object> rvParticle_3;  ///< The unlock effect with up to three figures on the table.
    Ref<Object> rvParticle_4;  ///< With more.
    std::vector<Ref<Image>> images;
    Ref<Animator> animator;
    Ref<BoxCollider> Collider;
    Ref<SensorInfoScaler> InfoScaler;

    /// Asks for the video. Exactly one of the two actions runs; either may be empty. After `onFail` the figure is put
    /// back into its slot.
    void OnMouseLeft(Action onRewarded, Action onFail);
    bool IsAwaitingVideo() const { return _isAwaitingVideo; }
    void SetColliderSize(float size);
    /// Ignores the next tap.
    void DisableTap() { _disableTap = true; }

private:
    void OnEnable() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void SetTouchable(bool touchable);
    void Reward(const Action& onRewarded);
    void PlayUnlock(Ref<Figure> figure);
    void FinishUnlock(Ref<Figure> figure);
    void FadeImages(float alpha, float seconds);
    /// Another figure has come into the slot since the video for this one.
    bool IsTakenOver(Ref<Figure> figure) const;
    void Close(const Action& onFail);

    Vec2 _clickStartPos{0};
    bool _skip = false;  ///< The press began over the interface.
    bool _disableTap = false;
    bool _isAwaitingVideo = false;
    bool _rewarded = false;
};

}  // namespace game
