#pragma once

#include <optional>
#include <string>

#include "services/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

class SensorInfoScaler;
class TableSensor;

/// A price tag: tapping it buys a locked figure with coins. Every slot shows one, and every figure carries one of its
/// own (`IsFigureSensor`), which keeps the price and whether it was paid; a slot's tag answers for its figure's.
/// A figure's tag may be bare: every part of the display is optional.
class CoinSensor : public Component {
public:
    Ref<game::TableSensor> TableSensor;
    bool IsFigureSensor = false;
    Ref<Object> Particle;
    Ref<Object> CoinIcon;  ///< Hidden at the purchase.
    Ref<BoxCollider> Collider;
    Ref<engine::Animator> Animator;
    Ref<Label> Price;
    Ref<RectTransform> Canvas;
    Ref<Object> CoinImage;  ///< Shown while there is something to pay.
    Ref<Object> Bg;         ///< Its first child is shown when the figure is free of charge.
    Ref<Image> BGImage;     ///< Shown when it is not.
    Ref<SensorInfoScaler> InfoScaler;

    int GetPrice() const;
    bool IsBought() const;
    bool CanBuy() const;
    /// A figure takes its price from the holder once in its life.
    void InitPrice();
    /// The price that the figure has taken, if any.
    std::optional<int> TakenPrice() const { return FigureSensor()._price; }
    /// Gives a figure back the price that it had taken before the level was left, unpaid.
    void RestorePrice(int price);
    void UpdatePrice();
    /// Turns the lock into a video lock once the coins no longer cover the price.
    void UpdateState();
    void UpdateStateAfter(float delay);
    /// A tap on the tag.
    void OnMouseUp();
    void Buy();

    void SetCanvasScale(float scale);
    void SetColliderSize(float size);
    void ChangeColliderState(bool enabled);
    /// Ignores the next tap.
    void DisableTemp() { _disabledTap = true; }

private:
    struct CanvasPlace {
        Vec2 position;
        Vec2 size;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    /// The sensor that keeps the price.
    const CoinSensor& FigureSensor() const;
    CoinSensor& FigureSensor();

    std::optional<int> _price;
    std::optional<CanvasPlace> _fullSizeCanvas;
    Vec2 _clickStartPos{0};
    bool _isBought = false;
    bool _skip = false;  ///< The press began over the interface.
    bool _handedToSlot = false;
    bool _disabledTap = false;
};

}  // namespace game
