/*
 * Watches the engine's log and exception count during a test, and moves the world by fixed steps.
 * The count is compared with its value at the start, plus the exceptions that the test announced.
 */
#include "support/EngineTest.h"

#include "engine/core/Errors.h"
#include "engine/input/Input.h"

namespace testing_support {

using namespace engine;

CheckedTest::CheckedTest() : _expectedExceptions(ExceptionCount()) {
    log::SetThreshold(log::Level::Warning);
    log::SetObserver([this](log::Level level, std::string_view line) {
        _errors += level == log::Level::Error;
        _log.emplace_back(line);
    });
}

CheckedTest::~CheckedTest() {
    // The observer holds `this`, so it has to go before the object does.
    log::SetObserver({});
    EXPECT_EQ(ExceptionCount(), _expectedExceptions) << "The engine caught an exception: see the log";
}

int CheckedTest::TimesLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_log, [&](const auto& line) { return line.find(text) != line.npos; }));
}

void EngineTest::Step(int steps) {
    for (int i = 0; i < steps; ++i) world.Step();
}

void EngineTest::RunFor(float seconds) {
    // Rounds to the nearest whole number of steps.
    Step(RoundToInt(seconds / Time::Step));
}

void EngineTest::Tap(Vec2 point) {
    input::QueuePress(point);
    input::QueueRelease(point);
    Step(2);
}

}  // namespace testing_support
