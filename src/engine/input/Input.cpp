/*
 * Queues pointer and key events and deals them out step by step. The Queue functions only append;
 * BeginStep moves events into the state that the queries read, so their answers hold still until
 * the next BeginStep. Pointer events are taken until a press or release takes effect, and at most
 * one key is taken per step.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Vec2 screenSize{1080, 1920};
const StaticReset reset(screenSize);

struct PointerEvent {
    enum class Kind { Press, Move, Release } kind;
    Vec2 position;
};

struct InputState {
    std::deque<PointerEvent> pointerQueue;
    std::deque<Key> keyQueue;
    Vec2 position{0};
    bool held = false;
    bool pressed = false;
    bool released = false;
    std::optional<Key> key;
};

InputState& State() {
    return World::State<InputState>();
}

// A press and a release each get a step to themselves, so the game sees where the finger came down and has followed
// it to where it is lifted.
void TakePointerEvents(InputState& state) {
    using enum PointerEvent::Kind;
    // Whether the held finger has moved during this step.
    bool dragged = false;
    // Moves are taken together in one step, but a press or release that counts ends the loop.
    while (!state.pointerQueue.empty() && !state.pressed && !state.released) {
        const PointerEvent event = state.pointerQueue.front();
        dragged = dragged || (state.held && event.position != state.position);
        state.position = event.position;
        // The release stays queued, though its position is already taken. Press at (0,0), move to
        // (5,0) and release there take three steps: the press, the move, then the release, which
        // now finds the position unchanged.
        if (event.kind == Release && dragged) return;
        state.pointerQueue.pop_front();
        // A press while held, or a release while not held, is dropped from the queue and reported
        // as nothing; only its position counts.
        state.pressed = event.kind == Press && !state.held;
        state.released = event.kind == Release && state.held;
        if (event.kind != Move) state.held = event.kind == Press;
    }
}

}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto after = [](Key first, auto offset) { return static_cast<Key>(static_cast<int>(first) + offset); };
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return after(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return after(Key::Digit0, lower[0] - '0');
    // In the order of Key from Space on, as the index is added to it: "left" is 3 and gives
    // LeftArrow.
    constexpr std::string_view names[] = {"space", "enter", "backspace", "left", "right", "up", "down", "escape"};
    const auto found = std::ranges::find(names, lower);
    if (found == std::end(names)) return std::nullopt;
    return after(Key::Space, found - names);
}

Vec2 screen::Size() {
    return screenSize;
}

void screen::SetSize(Vec2 pixels) {
    // Each side is kept at 1 pixel or more, so (0, 500) becomes (1, 500).
    screenSize = glm::max(pixels, Vec2(1));
}

namespace input {

Vec2 PointerPosition() {
    return State().position;
}

bool PointerPressed() {
    return State().pressed;
}

bool PointerHeld() {
    return State().held;
}

bool PointerReleased() {
    return State().released;
}

bool KeyPressed(Key key) {
    // With no key in this step the optional is empty and equals none.
    return State().key == key;
}

void QueuePress(Vec2 position) {
    State().pointerQueue.push_back({PointerEvent::Kind::Press, position});
}

void QueueMove(Vec2 position) {
    State().pointerQueue.push_back({PointerEvent::Kind::Move, position});
}

void QueueRelease(Vec2 position) {
    State().pointerQueue.push_back({PointerEvent::Kind::Release, position});
}

void QueueKey(Key key) {
    State().keyQueue.push_back(key);
}

bool IsQueueEmpty() {
    return State().pointerQueue.empty() && State().keyQueue.empty();
}

void BeginStep() {
    InputState& state = State();
    // Cleared before the queue is read, since TakePointerEvents takes nothing while either flag is
    // set.
    state.pressed = state.released = false;
    TakePointerEvents(state);
    // Cleared even when no key waits, so that a key lasts a single step.
    state.key.reset();
    if (state.keyQueue.empty()) return;
    state.key = state.keyQueue.front();
    state.keyQueue.pop_front();
}

}  // namespace input
}  // namespace engine
