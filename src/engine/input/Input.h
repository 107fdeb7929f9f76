#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Backspace, LeftArrow, RightArrow, UpArrow, DownArrow,
    Escape,  ///< Also a phone's back key.
};
// clang-format on

/// "a", "7", "space", "enter", "backspace", "left", "right", "up", "down" or "escape", in either case.
std::optional<Key> ParseKey(std::string_view name);

/// The surface that the game is drawn on, in pixels from its lower left corner.
namespace screen {

Vec2 Size();
void SetSize(Vec2 pixels);

}  // namespace screen

/// The one finger and the keys, as they stand in this step.
namespace input {

/// In screen pixels. It stays where the finger was lifted.
Vec2 PointerPosition();
/// The finger came down in this step.
bool PointerPressed();
/// True from the step of the press up to, but not including, that of the release.
bool PointerHeld();
bool PointerReleased();
/// The key went down in this step.
bool KeyPressed(Key key);

/// Events wait in a queue, so that a press and its release never share a step.
void QueuePress(Vec2 position);
void QueueMove(Vec2 position);
void QueueRelease(Vec2 position);
void QueueKey(Key key);
bool IsQueueEmpty();
/// Takes this step's events from the queue. The world calls it.
void BeginStep();

}  // namespace input
}  // namespace engine
