/*
 * Turns the finger's state in each step into handler calls, and works out which objects a screen
 * point reaches. Raycast and TappableButtons share one walk over the canvases, VisitReachable,
 * which carries the group effects down the tree. The Touch kept in the world's state picks its
 * receivers at the press and keeps sending to them, wherever the finger goes, until the release
 * resets it. A hold or release without a press finds null receivers and sends nothing.
 */
#include "engine/ui/CanvasInput.h"

#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::canvas {
namespace {

constexpr float DragThreshold = 16;  ///< Canvas units.

/// Visits the active objects of the canvases that the finger can reach, in drawing order.
template <class Visit>
void VisitReachable(const Canvas& canvas, Object& object, GroupEffect groups, Visit& visit) {
    groups = groups.Within(object);
    // Dropping the whole subtree is right because the flags are anded: no group further down can
    // turn blocking back on.
    if (!groups.blocksRaycasts) return;
    visit(canvas, object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        // A child with its own canvas is left to the loop over Canvas::InDrawingOrder, which
        // starts a separate walk at each canvas's object.
        if (child.IsActiveSelf() && !child.Get<Canvas>()) VisitReachable(canvas, child, groups, visit);
    }
}

template <class Visit>
void VisitReachable(Visit visit) {
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        Object& root = canvas->GetObject();
        // Groups above the canvas's object count too, so the walk starts with their sum; the
        // root's own group is added by the first Within.
        if (canvas->receivesPointer) VisitReachable(*canvas, root, GroupEffect::Above(root), visit);
    }
}

bool Covers(const Canvas& canvas, Object& object, Vec2 screenPoint) {
    const std::optional<Vec2> point = canvas.ToLocal(object, screenPoint);
    return point && RectTransform::Of(object).LocalRect().Contains(*point);
}

// Every enabled mask above the graphic must contain the point, judged by the mask's rectangle. A
// cut-out graphic reverses the test for the nearest enabled mask only, since the exchange clears
// the flag after one use: below two masks, the point must lie outside the inner and inside the
// outer one.
bool MasksAllow(const Canvas& canvas, const Graphic& graphic, Vec2 screenPoint) {
    bool inverted = graphic.cutOut;
    for (Ref<Object> above = graphic.GetObject().Parent(); above; above = above->Parent()) {
        const Ref<Mask> mask = above->Get<Mask>();
        if (!mask || !mask->IsEnabled()) continue;
        if (Covers(canvas, *above, screenPoint) == std::exchange(inverted, false)) return false;
    }
    return true;
}

Ref<Object> TopmostHit(Vec2 screenPoint) {
    const std::vector<Ref<Object>> hits = Raycast(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
    return handler && handler.template As<Component>()->IsActiveAndEnabled();
}

/// The nearest object, from this one upwards, that listens.
template <class Handler>
Ref<Object> Receiver(Ref<Object> object) {
    while (object && std::ranges::none_of(object->GetAll<Handler>(), IsListening<Handler>)) object = object->Parent();
    return object;
}

template <class Handler, class... Parameters, class... Args>
void Send(Ref<Object> receiver, void (Handler::*method)(Parameters...), const Args&... args) {
    if (!receiver) return;
    for (const Ref<Handler>& handler : receiver->GetAll<Handler>()) {
        // Tested again right before each call, because a handler earlier in the list may have
        // disabled this one.
        if (!IsListening(handler)) continue;
        Handler& listener = *handler;
        Guarded({"pointer handler", &typeid(listener)}, [&] { (listener.*method)(args...); });
    }
}

/// The finger, from its press to its release.
class Touch {
public:
    void Press(Vec2 position) {
        const Ref<Object> hit = TopmostHit(position);
        _event = {position, position};
        // The two receivers are searched for separately from the same hit, so a press can go to a
        // small control while an ancestor of it takes the drag.
        _pressed = Receiver<IPointerHandler>(hit);
        _dragged = Receiver<IDragHandler>(hit);
        _inside = true;
        _dragging = false;
        Send(_pressed, &IPointerHandler::HandlePointerDown, _event);
    }

    void Hold(Vec2 position) {
        if (std::exchange(_event.position, position) != position) {
            FollowEdge();
            // Measured from the press and not from the last step, so slow movement adds up. With a
            // ScreenScale of 2 the drag begins once the finger is more than 32 away.
            const float travel = glm::distance(position, _event.pressPosition);
            if (_dragged && !_dragging && travel > DragThreshold * Canvas::ScreenScale()) BeginDrag();
        }
        // Runs in each held step of a drag, even when the finger rests, and already in the step
        // that began it.
        if (_dragging) Send(_dragged, &IDragHandler::HandleDrag, _event);
    }

    void Release(Vec2 position) {
        _event.position = position;
        // Decided before HandlePointerUp is sent, since that handler may move or hide objects and
        // so change what lies under the finger.
        const bool clicked = IsOverPressed();
        Send(_pressed, &IPointerHandler::HandlePointerUp, _event);
        if (clicked) Send(_pressed, &IPointerHandler::HandlePointerClick, _event);
        if (_dragging) Send(_dragged, &IDragHandler::HandleEndDrag, _event);
        *this = {};
    }

private:
    bool IsOverPressed() const {
        // Compares receivers rather than hits, so sliding from one child graphic to another of the
        // same control still counts as being over it.
        return _pressed && Receiver<IPointerHandler>(TopmostHit(_event.position)) == _pressed;
    }

    void FollowEdge() {
        // Only a change of side is sent. Press sets the flag without an enter event, so the first
        // event of this kind is an exit.
        if (IsOverPressed() == _inside) return;
        _inside = !_inside;
        Send(_pressed, _inside ? &IPointerHandler::HandlePointerEnter : &IPointerHandler::HandlePointerExit);
    }

    void BeginDrag() {
        _dragging = true;
        // When another object takes over the drag, the pressed one gets its up event now and is
        // forgotten, so the release sends it neither a second up nor a click. An object that
        // handles both keeps its press.
        if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), &IPointerHandler::HandlePointerUp, _event);
        Send(_dragged, &IDragHandler::HandleBeginDrag, _event);
    }

    PointerEvent _event;
    Ref<Object> _pressed;
    Ref<Object> _dragged;
    bool _inside = false;
    bool _dragging = false;
};

/// Tries the button's middle, then a ring of points around it.
std::optional<Vec2> PointReaching(const Canvas& canvas, const Button& button) {
    const Rect rect = button.GetRect().LocalRect();
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point =
                canvas.ToScreen(button.GetObject().TransformPoint({rect.min + rect.size * Vec2(x, y), 0}));
            const bool onScreen = Rect{Vec2(0), screen::Size()}.Contains(point);
            // The hit may be a child graphic, as long as the nearest listener from there upwards
            // is the button's own object.
            if (onScreen && Receiver<IPointerHandler>(TopmostHit(point)) == &button.GetObject()) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Ref<Object>> Raycast(Vec2 screenPoint) {
    std::vector<Ref<Object>> hits;
    VisitReachable([&](const Canvas& canvas, Object& object) {
        const Ref<Graphic> graphic = object.Get<Graphic>();
        if (!graphic || !graphic->raycastTarget || !graphic->IsEnabled()) return;
        if (Covers(canvas, object, screenPoint) && MasksAllow(canvas, *graphic, screenPoint)) hits.emplace_back(object);
    });
    // The walk follows drawing order, in which later objects lie on top; reversed, the topmost
    // comes first, as TopmostHit expects.
    std::ranges::reverse(hits);
    return hits;
}

std::vector<TappableButton> TappableButtons() {
    std::vector<TappableButton> buttons;
    VisitReachable([&](const Canvas& canvas, Object& object) {
        const Ref<Button> button = object.Get<Button>();
        if (!button || !button->IsUsable()) return;
        if (const std::optional<Vec2> point = PointReaching(canvas, *button)) {
            buttons.push_back({button, object.name, *point});
        }
    });
    return buttons;
}

void DeliverPointer() {
    Touch& touch = World::State<Touch>();
    // At most one branch runs in a step. Press sets every field of the touch, so nothing of an
    // earlier one carries over.
    if (input::PointerPressed()) {
        touch.Press(input::PointerPosition());
    } else if (input::PointerHeld()) {
        touch.Hold(input::PointerPosition());
    } else if (input::PointerReleased()) {
        touch.Release(input::PointerPosition());
    }
}

}  // namespace engine::canvas
