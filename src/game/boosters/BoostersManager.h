#pragma once

#include <array>
#include <string>

#include "services/Prelude.h"

namespace game {

class BrickFigure;
class Cannon;
class Figure;

/// Carries out the four boosters. The two timed ones announce their start and end on the bus, show a countdown, and
/// end with their time, the wave or a revive.
class BoostersManager : public Component {
public:
    /// One for each decade of levels, then one for hard levels.
    using SkinSprites = std::array<std::string, 5>;

    static inline Ref<BoostersManager> instance;

    Template<Cannon> _cannon;
    Ref<Image> boostersBar;
    Ref<Image> bosterBarBg;
    SkinSprites boosterBarSprites;
    Ref<Label> _cannonBoostTimeText;
    Ref<Label> _freezeBoostTimeText;
    Ref<Object> timerBg1;  ///< Behind one countdown.
    Ref<Object> timerBg2;  ///< Behind both.
    Ref<Object> cannonBoostIcon;
    Ref<Object> freezeIcon;
    Ref<Animator> atkSpeed3xAlert;
    Ref<Object> freezeEffect;  ///< Its children 1 to 4 are effects.
    Ref<Image> freezeImg;

    static bool IsCannonBoost() { return instance && instance->_cannonBoost.running; }
    static bool IsFreezeBoost() { return instance && instance->_freezeBoost.running; }
    /// The one of `sprites` that suits this level.
    static const std::string& SkinSprite(const SkinSprites& sprites);

    void NewLevel2Block();
    /// Picks a brick for `NewCannon`, anew with every call. False when there is none.
    bool CanPasteNewCannon();
    void NewCannon();
    Ref<Cannon> SpawnCannon(Ref<Figure> figure, Ref<BrickFigure> brick, bool anim);
    void StartCannonBoost();
    void StopCannonBoost();
    void StartFreezeBoost();
    void StopFreezeBoost();

private:
    struct Countdown {
        bool running = false;
        float elapsed = 0;  ///< Seconds of game time.

        /// Counts one step and shows what is left. True when the time is up.
        bool Advance(float duration, Label& text);
    };

    void OnCreate() override { instance = this; }
    void Start() override;
    void Update() override;
    void UpdateTimer();
    void ShowFreezeEffects(bool shown);

    Countdown _cannonBoost;
    Countdown _freezeBoost;
    Tween _freezeFade;
    Ref<Figure> _pickedFigure;
    Ref<BrickFigure> _pickedBrick;
};

}  // namespace game
