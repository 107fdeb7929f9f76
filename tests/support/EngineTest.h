#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace testing_support {

/// Fails the test when the engine catches an exception that the test did not ask for, and keeps the log.
class CheckedTest : public ::testing::Test {
protected:
    CheckedTest();
    ~CheckedTest() override;

    void ExpectExceptions(int count) { _expectedExceptions += count; }
    /// How many lines of the log contain the text.
    int TimesLogged(std::string_view text) const;
    /// How many lines the log has said as errors.
    int ErrorsLogged() const { return _errors; }

private:
    int _expectedExceptions;
    int _errors = 0;
    std::vector<std::string> _log;
};

/// An empty world with no platform behind it.
class EngineTest : public CheckedTest {
protected:
    void Step(int steps = 1);
    void RunFor(float seconds);
    /// Presses and releases at a screen point.
    void Tap(engine::Vec2 point);

    engine::World world;
};

}  // namespace testing_support
