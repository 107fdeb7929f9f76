/*
 * Checks how a level's board is built and shown: tiles, obstacles, doors, gates and the preview
 * under a dragged figure. Helpers turn what is on show into lists of cells or short strings, so
 * that a failed comparison prints the board's state. Several tests build the same level again, by
 * a new wave, a restart or a retry, and compare what was renewed with what was kept.
 */
#include "content/skins/Skin.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/board/BorderManager.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/levels/Gate.h"
#include "game/levels/GatesList.h"
#include "game/paths/PathDrawer.h"
#include "playtest/FigureTargets.h"
#include "support/BoardTest.h"
#include "support/Finger.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoardBuild : public testing_support::BoardTest {
protected:
    // Cells come out column by column and upwards within a column, and the expected lists must
    // follow that order.
    static std::vector<Vec2i> TilesShowing(const MaterialPtr& material) {
        std::vector<Vec2i> cells;
        for (int x = 0; x < MyPath::_sizeX; ++x) {
            for (int y = 0; y < MyPath::_sizeY; ++y) {
                const Ref<MeshRenderer> tile = BorderManager::TileAt({x, y});
                // A tile at rest lies 0.1 above its cell, so a height over 0.2 picks the raised
                // ones. The material alone doesn't count as showing.
                if (tile && tile->material == material && tile->GetObject().Position().y > 0.2f)
                    cells.emplace_back(x, y);
            }
        }
        return cells;
    }

    /// "column,row model turn" for each obstacle: the index of its model among the skin's, and its quarter turns.
    static std::vector<std::string> ObstacleLooks() {
        const std::vector<content::ModelSource>& models = content::CurrentSkin().obstacles;
        std::vector<std::string> looks;
        for (const Vec2i& cell : MyPath::GetObstacles()) {
            const Ref<MeshRenderer> model = MyPath::GetObstacle(cell)->Find("Model")->Get<MeshRenderer>();
            // The skin lists functions that return a mesh, so each is called and its result
            // compared. A mesh that isn't among them gives the size of the list as its index.
            const auto kind = std::ranges::find_if(models, [&](auto source) { return source() == model->mesh; });
            const int turns = RoundToInt(model->GetObject().LocalEuler().y / 90);
            looks.push_back(fmt::format("{},{} {} {}", cell.x, cell.y, kind - models.begin(), turns));
        }
        return looks;
    }

    /// "column,row face" for each door on show, and then its label.
    static std::vector<std::string> Describe(const std::vector<Ref<Object>>& doors) {
        std::vector<std::string> shown;
        for (const Ref<Object>& door : doors) {
            if (!door->IsActiveSelf()) continue;
            const Vec2i cell = Utils::ToIndex(door->Position());
            std::string text = fmt::format("{},{}", cell.x, cell.y);
            // The first four children of a door stand for its faces, so a door needs at least four
            // children.
            for (int face = 0; face < 4; ++face) {
                if (door->Child(face).IsActiveSelf()) text += fmt::format(" {}", face);
            }
            for (const Ref<Label>& label : door->GetAllInChildren<Label>()) text += " " + label->text;
            shown.push_back(text);
        }
        return shown;
    }
};

TEST_F(BoardBuild, TilesCellsAndSnappedPointsAgreeOnOddAndEvenBoards) {
    // Odd and even sizes are tried both ways round, and one with fractions, because the board's
    // centre falls on a cell for an odd count and between two cells for an even one.
    for (const Vec2& size : std::initializer_list<Vec2>{{5, 4}, {4, 5}, {5.7f, 4.2f}}) {
        LevelInfo level = Sketch({"+++++", "0...+", "+CC.+", "+CC.+", "+++++"});
        level.GridSize = size;
        StartOn(level);
        const Vec2i whole(size);
        // The board is centred on the origin. For 5 by 4 cells the first centre is (−4, 0, −3).
        EXPECT_EQ(Utils::PathToWorldPoint({1, 1}), Vec3(1 - whole.x, 0, 1 - whole.y));
        for (int x = 1; x <= whole.x; ++x) {
            for (int y = 1; y <= whole.y; ++y) {
                const Vec3 center = Utils::PathToWorldPoint({x, y});
                EXPECT_EQ(BorderManager::TileAt({x, y})->GetObject().Position(), center + Up * 0.1f);
                // Cells are 2 units wide, so a shift of 0.9 stays within the half width of 1 and
                // snaps back to the same cell. The height of 3 plays no part.
                EXPECT_EQ(Utils::ToIndex(Utils::RoundTO2(center + Vec3(0.9f, 3, 0.9f))), Vec2i(x, y));
            }
        }
        EXPECT_FALSE(BorderManager::TileAt({whole.x + 1, 1}));
        // Neighbouring tiles alternate between the two materials.
        EXPECT_EQ(BorderManager::TileAt({1, 1})->material, GameManager::Instance->BrickBlackDefaultMaterial());
        EXPECT_EQ(BorderManager::TileAt({1, 2})->material, GameManager::Instance->BrickDefaultMaterial());
    }
}

TEST_F(BoardBuild, AQuarterTurnKeepsBricksOnTheirCells) {
    StartLevel(Level);
    std::vector<Vec2i> area{{0, 0}, {0, 1}, {0, 2}, {1, 0}};
    Object& figure = Object::Create("Figure");
    // The bricks are added in the order of the area, since the turn matches child i with cell i.
    for (const Vec2i& cell : area) figure.AddChild("Brick", Utils::ToVector3XZ(cell * 2));
    // This child has no cell in the area, so the turn must leave it where it is.
    const Object& last = figure.AddChild("Last", {7, 7, 7});

    Utils::RotateArea(area, figure, false);
    session.Wait(0.2f);
    // Each cell (x, y) goes to (y, 1 − x), where 1 is the largest x of the area. So (0, 2) becomes
    // (2, 1), and no index turns negative.
    EXPECT_THAT(area, ElementsAre(Vec2i(0, 1), Vec2i(1, 1), Vec2i(2, 1), Vec2i(0, 0)));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(figure.Child(i).LocalPosition(), Utils::ToVector3XZ(area[i] * 2));
    EXPECT_EQ(last.LocalPosition(), Vec3(7));
}

TEST_F(BoardBuild, ThePreviewFollowsTheFingerAndEndsWithTheDrop) {
    StartOn(Fixture("every_cell"));
    const BorderManager& board = *BorderManager::Instance;
    const Figure& domino = Stand(1, {8, 8});

    playtest::HoldOver(session, domino, {2, 4});
    EXPECT_THAT(TilesShowing(board._gridShowMaterial), ElementsAre(Vec2i(2, 4), Vec2i(3, 4)));
    session.Move(playtest::DropPoint(domino, {8, 4}));
    // The preview follows the finger on the next step, not within the move itself.
    session.Step();
    EXPECT_THAT(TilesShowing(board._gridShowMaterial), IsEmpty());
    // The domino covers two cells, and both show the refusing material while the first pair of
    // tiles is back at rest.
    EXPECT_THAT(TilesShowing(board._gridShowMaterialCant), ElementsAre(Vec2i(8, 4), Vec2i(9, 4)));
    session.Release();
    session.Wait(1);
    EXPECT_THAT(TilesShowing(board._gridShowMaterialCant), IsEmpty());

    BorderManager::ShowHammer({9, 4});
    EXPECT_TRUE(board.hammerCell->IsActiveSelf());
    // The area covers (10, 1) and (11, 1), but only the first shows. Showing an area also puts the
    // hammer's marker away.
    BorderManager::ShowArea({10, 1}, {{0, 0}, {1, 0}}, false);
    EXPECT_THAT(TilesShowing(board._gridShowMaterialCant), ElementsAre(Vec2i(10, 1)));
    EXPECT_FALSE(board.hammerCell->IsActiveSelf());
}

TEST_F(BoardBuild, ALaterBuildRenewsGatesAndDoorsButNothingElse) {
    StartOn(Fixture("every_cell"));
    const PathDrawer& drawer = *PathDrawer::Instance;
    // The open doors belong to the current wave, and the grey ones carry the label of the wave
    // that will open them.
    EXPECT_THAT(Describe(drawer._doors), ElementsAre("5,13 1", "0,6 2"));
    EXPECT_THAT(Describe(drawer._doorsGray), ElementsAre("11,8 3 WAVE2", "8,0 0 WAVE3"));
    const Ref<Gate> gate = GatesList::gatesList.at(0);
    const Ref<Object> flank = MyPath::GetObstacle({4, 9});

    // Loading wave 3 turns its grey door into the open one and closes the doors of the first wave,
    // whose cell at (0, 6) becomes blocked.
    EventsManager::FireOnWaveLoaded(3);
    session.Wait(0.2f);
    EXPECT_THAT(Describe(drawer._doors), ElementsAre("8,0 0"));
    EXPECT_THAT(Describe(drawer._doorsGray), IsEmpty());
    EXPECT_EQ(MyPath::GetIndexValue({0, 6}), MyPath::Blocked);
    // The reference reads as empty once its gate is destroyed, which shows that the gates were
    // built anew.
    EXPECT_FALSE(gate);
    EXPECT_EQ(GatesList::gatesList.size(), 2u);
    // The obstacle has to be the very same object, not an equal one built in its place.
    EXPECT_TRUE(flank && MyPath::GetObstacle({4, 9}) == flank);
    EXPECT_EQ(BorderManager::Instance->Mines().size(), 1u);

    GameManager::Instance->Restart();
    session.Wait(0.5f);
    // The count is static, so it would grow with each restart if the build didn't start it over.
    EXPECT_EQ(BorderManager::indexSpike, 2);
    EXPECT_THAT(Describe(PathDrawer::Instance->_doors), ElementsAre("5,13 1", "0,6 2"));
}

TEST_F(BoardBuild, ObstaclesLookTheSameWhenTheLevelIsResumedOrRetried) {
    session.Set("BTN", 1);  // No warning about the figures left on the table.
    StartLevel(5);
    const std::vector<std::string> looks = ObstacleLooks();
    // Without this check, two empty lists would compare as equal and prove nothing.
    ASSERT_EQ(looks.size(), 3u);

    testing_support::PlaceAnywhere(session, "slot:0");
    // The battle is played through to the next preparation before the restart, so that there is a
    // level in progress to resume.
    Play(
        "tap Battle\nexpect phase == battle\nuntil phase == preparation within 60\nrestart\ntap Resume\nuntil phase == "
        "preparation");
    EXPECT_EQ(ObstacleLooks(), looks) << "resumed";

    // Damage of all the hearts at once loses the level without waiting for enemies.
    Castle::GetDamage(Castle::FullHearts);
    Play("until panels has LosePanel within 5\nwait 1\ntap TryAgain\nuntil phase == preparation within 2");
    EXPECT_EQ(ObstacleLooks(), looks) << "retried";
}

}  // namespace
}  // namespace game
