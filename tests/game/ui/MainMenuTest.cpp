/*
 * Loads the main menu over a started level, checks that Play goes away on the Record page and
 * returns with Home, and then starts the game, which has to deal three figures.
 */
#include "content/scenes/Scenes.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace game {
namespace {

using MainMenuTest = testing_support::GameTest;

TEST_F(MainMenuTest, OpensOnItsHomePageWhichLeadsIntoTheGame) {
    StartLevel(5);
    engine::scenes::Load(content::MainMenuScene);
    Play(R"(wait 0.5
            expect controls has Play
            tap Record
            wait 0.4
            expect controls lacks Play
            tap Home
            wait 0.4
            tap Play
            until phase == preparation within 3
            wait 1
            expect table.count == 3)");
}

}  // namespace
}  // namespace game
