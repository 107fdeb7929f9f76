/*
 * Plays at random to bring out states that orderly play does not reach. Act draws one weighted
 * gesture, carries it out through the session and lets a few steps pass. Gestures look up the
 * controls and figures of the moment and do nothing when they find none. The log tells what was
 * done, and _lastFigure links one gesture to the next, so that the same figure may be picked
 * again.
 */
#include "playtest/Monkey.h"

#include "engine/ui/CanvasInput.h"
#include "game/figures/Figure.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/table/TableSensor.h"
#include "game/ui/GamePlayPanelUI.h"
#include "playtest/FigureTargets.h"
#include "playtest/GameState.h"
#include "playtest/Hand.h"
#include "playtest/Session.h"
#include "playtest/Targets.h"
#include "services/local/LocalSuite.h"

namespace playtest {
namespace {

using namespace game;

template <class List>
auto Pick(Random& dice, const List& list) {
    // The upper bound of Range is left out, so the index stays inside the list. The list must not
    // be empty.
    return list.at(dice.Range(0, static_cast<int>(list.size())));
}

/// Controls that cut short whatever else is going on. Tapped as often as the others, they would leave little to test.
bool IsDisruptive(std::string_view control) {
    return control == "Battle" || control == "Settings" || control == "RestartLevel";
}

bool AreFiguresCovered() {
    const std::vector<Ref<Figure>> figures = FiguresInPlay();
    // The first figure stands for the rest, and with no figure in play the answer is false.
    return !figures.empty() && GamePlayPanelUI::IsPointerOverUIObject(GrabPoint(*figures.front()));
}

}  // namespace

void Monkey::Act() {
    struct Gesture {
        void (Monkey::*act)();
        int weight;
    };
    static constexpr std::array Gestures{
        Gesture{&Monkey::TapControl, 36},  Gesture{&Monkey::TapAnywhere, 16}, Gesture{&Monkey::DragAnywhere, 10},
        Gesture{&Monkey::TapFigure, 24},   Gesture{&Monkey::DragFigure, 50},  Gesture{&Monkey::MergeFigure, 30},
        Gesture{&Monkey::HoldFigure, 4},   Gesture{&Monkey::ObeyLesson, 12},  Gesture{&Monkey::PressKey, 5},
        Gesture{&Monkey::ToggleVideos, 3}, Gesture{&Monkey::Restart, 1},      Gesture{&Monkey::Idle, 6},
    };
    int total = 0;
    for (const Gesture& gesture : Gestures) total += gesture.weight;
    // Under a panel most gestures come to nothing, so its controls (the first gesture) get more than their share.
    int roll = AreFiguresCovered() && OneIn(2) ? 0 : _dice.Range(0, total);
    // The weights add up to 197. A roll of 40 gives 40 - 36 = 4 and then 4 - 16 = -12, which picks
    // TapAnywhere; a roll of 0 always picks TapControl.
    for (const Gesture& gesture : Gestures) {
        if ((roll -= gesture.weight) >= 0) continue;
        (this->*gesture.act)();
        break;
    }
    _session.Step(_dice.Range(0, 20));
}

void Monkey::TapControl() {
    const std::vector<TappableButton> controls = canvas::TappableButtons();
    if (controls.empty()) return;
    const TappableButton control = Pick(_dice, controls);
    // Two out of three taps on such a control are dropped.
    if (IsDisruptive(control.name) && !OneIn(3)) return;
    const int taps = OneIn(4) ? 2 : 1;
    log::Message("monkey: tap {} x{}", control.name, taps);
    // Both taps go to the point read before the first one, even if that tap has changed the
    // screen.
    for (int tap = 0; tap < taps; ++tap) _session.Tap(control.point);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    log::Message("monkey: tap {:.0f},{:.0f}", point.x, point.y);
    _session.Tap(point);
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    log::Message("monkey: drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
    _session.Drag(from, to);
}

void Monkey::TapFigure() {
    const Ref<Figure> figure = PickFigure();
    if (!figure) return;
    log::Message("monkey: tap figure {} on the {}", figure->ID, figure->IsOnTable ? "table" : "board");
    _session.Tap(GrabPoint(*figure));
}

void Monkey::DragFigure() {
    const Ref<Figure> figure = PickFigure();
    if (!figure) return;
    Carry(*figure, AnyDropPoint(*figure));
    _session.Release();
}

void Monkey::MergeFigure() {
    std::vector<std::pair<Ref<Figure>, Ref<Figure>>> pairs;
    const std::vector<Ref<Figure>> figures = FiguresInPlay();
    for (const Ref<Figure>& figure : figures) {
        // Each pair is found in both orders, so either figure may be the one that is carried:
        // three equal figures give six entries.
        for (const Ref<Figure>& other : figures) {
            if (other != figure && other->ID == figure->ID && other->Level() == figure->Level()) {
                pairs.emplace_back(figure, other);
            }
        }
    }
    if (pairs.empty()) return;
    const auto [figure, other] = Pick(_dice, pairs);
    // On the table the other figure is met where it would be grabbed. On the board, the carried
    // one is aimed at the other's start cell.
    Carry(*figure, other->IsOnTable ? GrabPoint(*other) : DropPoint(*figure, other->PreviousAvaibleStartIndex()));
    _session.Release();
}

void Monkey::HoldFigure() {
    const Ref<Figure> figure = PickFigure();
    if (!figure) return;
    // Chosen before the figure is picked up, so the figure need not be read again after the pause,
    // when the game may have changed.
    const Vec2 end = AnyDropPoint(*figure);
    Carry(*figure, AnyDropPoint(*figure));
    if (OneIn(2)) PressKey();
    Idle();
    _session.Move(end);
    _session.Release();
}

void Monkey::ObeyLesson() {
    // The level test comes first, because FollowHand uses the tutorial manager without a null
    // check.
    if (IsInLevel() && FollowHand(_session)) log::Message("monkey: followed the hand");
}

void Monkey::PressKey() {
    // Space is listed twice, which gives it two chances in five.
    const Key key = Pick(_dice, std::array{Key::Space, Key::Space, Key::Escape, Key::Enter, Key::A});
    log::Message("monkey: key {}", static_cast<int>(key));
    _session.PressKey(key);
}

void Monkey::ToggleVideos() {
    // The setting is shared by the whole program and stays until it is drawn again.
    LocalSuite::conditions.refusesVideos = OneIn(2);
    log::Message("monkey: videos are {}", LocalSuite::conditions.refusesVideos ? "refused" : "shown");
}

void Monkey::Restart() {
    log::Message("monkey: restart");
    // The remembered figure belongs to the game that ends here.
    _lastFigure = nullptr;
    _session.Restart();
}

void Monkey::Idle() {
    const float seconds = _dice.Range(0.5f, 4.0f);
    log::Message("monkey: wait {:.1f} s", seconds);
    _session.Wait(seconds);
}

Vec2 Monkey::AnyPoint() {
    return _session.Options().screenSize * Vec2{_dice.Value(), _dice.Value()};
}

Vec2 Monkey::AnyDropPoint(const Figure& figure) {
    const auto slots = FilledSlots();
    if (!slots.empty() && OneIn(4)) {
        // On a screen 1080 wide, the drop lands up to 180 to either side of the slot, so it may
        // hit the figure, a neighbour or a gap.
        const float reach = _session.Options().screenSize.x / 6;
        const Vec2 slot = GrabPoint(*Pick(_dice, slots)->GetFigure());
        return slot + Vec2(_dice.Range(-reach, reach), 0);
    }
    const Vec2i size = EnemySpawner::GetBorderSize();
    // Board cells start at 1, so column 0 and row 0 lie just outside: a 7 by 8 board gives columns
    // 0 to 7 and rows 0 to 8.
    return DropPoint(figure, Vec2i{_dice.Range(0, size.x + 1), _dice.Range(0, size.y + 1)});
}

Ref<Figure> Monkey::PickFigure() {
    const std::vector<Ref<Figure>> figures = FiguresInPlay();
    if (figures.empty()) return nullptr;
    // Going back to the same figure is what makes its animations collide.
    if (std::ranges::count(figures, _lastFigure) == 0 || !OneIn(3)) _lastFigure = Pick(_dice, figures);
    return _lastFigure;
}

// Leaves the pointer pressed, so each caller has to release it when it is done.
void Monkey::Carry(const Figure& figure, Vec2 to) {
    log::Message("monkey: carry figure {} from the {} to {:.0f},{:.0f}", figure.ID,
                 figure.IsOnTable ? "table" : "board", to.x, to.y);
    _session.Press(GrabPoint(figure));
    _session.Move(to, _dice.Range(2, 14));
    _session.Step(_dice.Range(0, 10));
}

}  // namespace playtest
