/*
 * Keeps the reset functions in one list and runs them in order of registration.
 */
#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Made on first use, so static initialisers in other files can register in whatever order they
    // run.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void StaticReset::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void StaticReset::RunAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace engine
