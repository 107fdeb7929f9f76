#pragma once

#include <functional>

namespace engine {

/// Puts static variables back to their first values whenever a world is created, so that one process can quit the game
/// and start it again. Declare one at file scope, after the variables; a `Ref` empties itself and needs none.
///
///     const engine::StaticReset reset(GameManager::reviveCount, GameManager::Level);
class StaticReset {
public:
    template <class... T>
    explicit StaticReset(T&... variables) {
        (Register([&variables, first = variables] { variables = first; }), ...);
    }
    /// For state that is private or cannot be copied.
    explicit StaticReset(void (*reset)()) { Register(reset); }

    static void RunAll();

private:
    static void Register(std::function<void()> reset);
};

}  // namespace engine
