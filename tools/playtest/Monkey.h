#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Random.h"

namespace game {
class Figure;
}

namespace playtest {

class Session;

/// A careless player: taps, drags, keys and restarts at random, without waiting for anything to finish. Most gestures
/// aim at a figure or a control, since a finger that lands anywhere seldom hits one. Each is logged as a message.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : _session(session), _dice(seed) {}

    /// One gesture and a short pause. The finger is up afterwards.
    void Act();

private:
    void TapControl();
    void TapAnywhere();
    void DragAnywhere();
    void TapFigure();
    void DragFigure();
    void MergeFigure();
    void HoldFigure();
    void ObeyLesson();
    void PressKey();
    void ToggleVideos();
    void Restart();
    void Idle();

    bool OneIn(int count) { return _dice.Range(0, count) == 0; }
    engine::Vec2 AnyPoint();
    /// On the board, just off it, or on the table.
    engine::Vec2 AnyDropPoint(const game::Figure& figure);
    engine::Ref<game::Figure> PickFigure();
    void Carry(const game::Figure& figure, engine::Vec2 to);

    Session& _session;
    engine::Random _dice;
    engine::Ref<game::Figure> _lastFigure;
};

}  // namespace playtest
