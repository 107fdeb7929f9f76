#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "playtest/Session.h"

namespace game {
class Figure;
}

namespace playtest {

/// Plays readable steps, one a line, on a session. docs/playtest.md lists them.
class Script {
public:
    /// `state` steps print to `output`.
    Script(Session& session, std::ostream& output) : _session(session), _output(output) {}

    /// Throws `std::runtime_error`, naming the line, at the first step that fails.
    void Run(std::string_view text);

private:
    using Words = std::span<const std::string>;

    void RunStep(const std::string& step, Words arguments);
    void Set(Words arguments);
    void AwaitGame();
    void AwaitTarget(const std::string& target);
    void Press(const std::string& target);
    void Move(const std::string& target);
    void Release();
    void Until(Words arguments);

    Session& _session;
    std::ostream& _output;
    engine::Ref<game::Figure> _inHand;
};

}  // namespace playtest
