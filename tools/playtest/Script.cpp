/*
 * Reads a script line by line and turns each into gestures, waits or checks on the session. A step
 * is chosen by its name and number of arguments, and a failure anywhere below is thrown up to Run,
 * which adds the line and stops. Press, move and release share `_inHand`, the figure under the
 * finger, and a drag is those three in a row.
 */
#include "playtest/Script.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/ui/CanvasInput.h"
#include "playtest/Commands.h"
#include "playtest/Condition.h"
#include "playtest/GameState.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"

namespace playtest {
namespace {

using nlohmann::json;

// The limit of an `until` step that names none of its own.
constexpr float DefaultUntilSeconds = 120;
constexpr float ControlWaitSeconds = 5;
/// Describing the game costs far more than a step.
constexpr int StepsBetweenLooks = 3;

// Cuts the line at the first '#', so "tap Battle # go" gives "tap" and "Battle". A blank line or a
// mere comment gives no words, and Run skips it but still counts it.
std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace

void Script::Run(std::string_view text) {
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        try {
            // The arguments are a view into `words`, which lasts for this line only, so no step
            // may keep them.
            RunStep(words[0], Words(words).subspan(1));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}

// A known step with the wrong number of arguments matches no branch and ends at the last one, just
// as an unknown name or an unknown key does. `until` and `expect` take any number and leave the
// check to Condition.
void Script::RunStep(const std::string& step, Words arguments) {
    const auto is = [&](std::string_view name, std::size_t count) { return step == name && arguments.size() == count; };
    if (step == "set" && arguments.size() >= 2) {
        Set(arguments);
    } else if (is("start", 0) || is("restart", 0)) {
        step == "start" ? _session.Start() : _session.Restart();
        AwaitGame();
    } else if (is("tap", 1)) {
        AwaitTarget(arguments[0]);
        _session.Tap(TargetPoint(arguments[0]));
    } else if (is("drag", 2)) {
        Press(arguments[0]);
        Move(arguments[1]);
        Release();
    } else if (is("press", 1)) {
        Press(arguments[0]);
    } else if (is("move", 1)) {
        Move(arguments[0]);
    } else if (is("release", 0)) {
        Release();
    } else if (is("key", 1) && engine::ParseKey(arguments[0])) {
        _session.PressKey(*engine::ParseKey(arguments[0]));
    } else if (is("follow", 0)) {
        FollowLesson(_session);
    } else if (is("wait", 1)) {
        _session.Wait(std::stof(arguments[0]));
    } else if (step == "until") {
        Until(arguments);
    } else if (step == "expect") {
        // Looks once, at this moment; `until` is the step that waits.
        if (const Condition condition(arguments); !condition.Holds()) throw std::runtime_error(condition.Actual());
    } else if (is("state", 0)) {
        _output << DescribeGame() << std::endl;
    } else if (is("where", 1)) {
        const engine::Vec2i point = TargetPoint(arguments[0], _inHand);
        _output << json{{"x", point.x}, {"y", point.y}} << std::endl;
    } else if (is("screenshot", 1)) {
        _session.Screenshot(arguments[0]);
    } else {
        throw std::runtime_error("there is no such step");
    }
}

// The value's words are joined again with single spaces, and its form decides the type: 8 is
// stored as an int, 1.5 as a float, and anything else, even true, as the text itself. Parsing is
// told not to throw, since plain text is rarely valid JSON.
void Script::Set(Words arguments) {
    std::string text = arguments[1];
    for (const std::string& word : arguments.subspan(2)) text += " " + word;
    const json value = json::parse(text, nullptr, false);
    _session.Set(arguments[0], value.is_number_integer() ? engine::StoredValue(value.get<int>())
                               : value.is_number()       ? engine::StoredValue(value.get<float>())
                                                         : engine::StoredValue(text));
}

// The boot can also end at a question, such as the offer to resume.
void Script::AwaitGame() {
    const auto isReady = [] { return IsInLevel() || !engine::canvas::TappableButtons().empty(); };
    _session.Step();
    if (!_session.Until(isReady)) throw std::runtime_error("the game did not start");
}

// A person waits for a button to slide in.
void Script::AwaitTarget(const std::string& target) {
    // A target with a colon is not the name of a control, so there is no button to wait for.
    if (target.find(':') != std::string::npos) return;
    // Running out of time is not an error here; the caller goes on to ask for the target's point.
    _session.Until([&] { return ControlPoint(target).has_value(); }, ControlWaitSeconds);
}

void Script::Press(const std::string& target) {
    AwaitTarget(target);
    // Found before the finger goes down and kept until Release, because Move and `where` work out
    // their points for the figure in hand.
    _inHand = TargetFigure(target);
    _session.Press(TargetPoint(target));
}

void Script::Move(const std::string& target) {
    // Twelve steps of travel and four of rest, the same pace as Session::Drag.
    _session.Move(TargetPoint(target, _inHand), 12);
    _session.Step(4);
}

void Script::Release() {
    _inHand = nullptr;
    _session.Release();
}

void Script::Until(Words arguments) {
    // "until a b c within 10" has five words, so the first three are the condition and 10 the
    // seconds. In any other form all the words go to the condition.
    const bool limited = arguments.size() == 5 && arguments[3] == "within";
    const Condition condition(limited ? arguments.first(3) : arguments);
    // The counter lives in the lambda: calls 0, 3 and 6 look at the game, and those between answer
    // false without looking.
    const auto holds = [&, steps = 0]() mutable { return steps++ % StepsBetweenLooks == 0 && condition.Holds(); };
    if (!_session.Until(holds, limited ? std::stof(arguments[4]) : DefaultUntilSeconds)) {
        throw std::runtime_error("the time ran out, and " + condition.Actual());
    }
}

bool RunScript(const SessionOptions& options, const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error("Cannot read " + file.string());
    Session session(options);
    Script(session, std::cout).Run(std::string(std::istreambuf_iterator<char>(input), {}));
    // There is no false result: a failed step leaves as an exception.
    return true;
}

}  // namespace playtest
