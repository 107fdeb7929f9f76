#pragma once

#include <fstream>
#include <iostream>

#include "engine/scene/SceneTree.h"
#include "game/table/RerollButtons.h"
#include "playtest/GameState.h"
#include "playtest/Script.h"
#include "playtest/Session.h"
#include "playtest/Targets.h"
#include "support/EngineTest.h"

namespace testing_support {

/// The real application on a throwaway store, played by finger.
class GameTest : public CheckedTest {
protected:
    explicit GameTest(playtest::SessionOptions options = {}) : session(std::move(options)) {}

    /// Starts the game on a level, and lets the table deal. `prepare` runs before the first scene is built.
    void StartLevel(int level, const std::function<void()>& prepare = {}) {
        session.Set("Level", level);
        session.Start(prepare);
        ASSERT_TRUE(session.Until(playtest::IsInLevel));
        session.Wait(1.5f);
    }

    /// What the remote configuration serves: a JSON object.
    void SetRemoteConfig(std::string_view json) const {
        std::ofstream(session.Options().saveFolder / "remote_config.json") << json;
    }

    /// Runs script steps; one that fails throws, which fails the test.
    void Play(std::string_view steps) { _script.Run(steps); }

    /// Whether the rerolls are on screen, also where a lesson's cover keeps fingers off them.
    static bool AreRerollsShown() {
        for (const engine::Ref<engine::Object>& root : engine::SceneTree::Current().Roots()) {
            if (const auto rerolls = root->Get<game::RerollButtons>()) return rerolls->buttons->IsActiveInHierarchy();
        }
        throw std::runtime_error("There are no rerolls");
    }

    playtest::Session session;

private:
    playtest::Script _script{session, std::cout};
};

}  // namespace testing_support
