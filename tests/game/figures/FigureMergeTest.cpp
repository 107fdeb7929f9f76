/*
 * Drags one figure onto another and checks what is left: which pairs join, which cannons the
 * survivor carries, and what changes at level five. The figure already on the board is the one
 * that survives, and a Ref to the figure dropped on it turns false. Reaching level five asks for a
 * tower through ChooseCannonPanelUI, so those tests answer the panel before they go on.
 */
#include "engine/render/MeshRenderer.h"
#include "game/board/BorderManager.h"
#include "game/boosters/BoostersManager.h"
#include "game/figures/FigureTest.h"
#include "game/towers/BulletType.h"
#include "game/towers/Cannon.h"
#include "game/ui/ChooseCannonPanelUI.h"

namespace game {
namespace {

class FigureMergeTest : public FigureTest {
protected:
    static void AddCannon(Ref<Figure> figure, int brick) {
        BoostersManager::instance->SpawnCannon(figure, figure->GetBrick(brick), false);
    }
};

TEST_F(FigureMergeTest, OnlyEqualFiguresMerge) {
    const Ref<Figure> target = Place(Post, {3, 5});
    // One pair differs in id and the other in level, so each condition for a merge is refused by
    // itself.
    for (const auto& [id, level] : {std::pair(Boot, 1), {Post, 2}}) {
        const Ref<Figure> other = Deal(id, level);
        Drop(other, {3, 5});
        EXPECT_TRUE(other->IsOnTable);
        EXPECT_EQ(target->LEVEL, 1);
    }

    const Ref<Figure> twin = Deal(Post);
    // The twin lies flat after this quarter turn. Dropped at {3, 6} it would cover {3, 6}, {4, 6}
    // and {5, 6}, sharing a single cell with the target, which is enough to merge. The target
    // keeps its own upright cells.
    Tap(twin);
    Drop(twin, {3, 6});
    EXPECT_FALSE(twin);
    EXPECT_EQ(target->LEVEL, 2);
    EXPECT_EQ(target->Cannon()->Level(), 2);
    EXPECT_EQ(MyPath::FiguresCountOnGrid(), 1);
    ExpectStandsOn(target, {{3, 5}, {3, 6}, {3, 7}});
}

TEST_F(FigureMergeTest, SlidingOntoAPartnerNeverShowsRed) {
    const Ref<Figure> target = Place(Domino, {4, 7});
    const Ref<Figure> figure = Place(Domino, {2, 7});
    playtest::HoldOver(session, *figure, {3, 7});
    // Held here, the domino covers {3, 7} and the partner's {4, 7}. The material has to be read
    // before the release, which completes the merge.
    EXPECT_NE(BorderManager::TileAt({3, 7})->material, BorderManager::Instance->_gridShowMaterialCant);
    session.Release();
    EXPECT_EQ(target->LEVEL, 2);
}

TEST_F(FigureMergeTest, ExtraCannonsMoveToTheSameBrickOrTheFirstBareOne) {
    const Ref<Figure> target = Place(Bastion, {2, 5});
    const Ref<Figure> figure = Place(Bastion, {6, 7});
    AddCannon(target, 3);
    AddCannon(figure, 3);
    AddCannon(figure, 4);

    Drop(figure, {2, 5});
    // Each entry starts with a brick number. Brick 3 is taken on the target, so that cannon goes
    // to brick 1, the first bare one, while the cannon from brick 4 finds its own brick free.
    EXPECT_THAT(target->GetAdditionalCannons(),
                testing::UnorderedElementsAre(CanonData{1, 2}, CanonData{3, 2}, CanonData{4, 2}));
}

TEST_F(FigureMergeTest, ACannonThatJoinsAFigureOnAFireCellShootsFire) {
    const Ref<Figure> target = Place(Post, {1, 8});
    const Ref<Figure> figure = Place(Post, {3, 5});
    AddCannon(figure, 0);
    Drop(figure, {1, 8});
    // Added after the merge, so that a cannon that arrives with a figure and one spawned in place
    // are both covered.
    AddCannon(target, 2);

    ASSERT_EQ(target->CannonsCount(), 3);
    for (const Ref<Cannon>& cannon : target->_cannons) {
        EXPECT_EQ(cannon->BulletIndex(), static_cast<int>(BulletType::fire));
    }
}

TEST_F(FigureMergeTest, LevelFiveTradesTheMainCannonForTheChosenTower) {
    const Ref<Figure> target = Place(Post, {3, 5}, 4);
    AddCannon(target, 0);
    const Ref<Cannon> mainCannon = target->Cannon();
    int choices = 0;
    EventsManager::OnLevel5Cannon.Add(target, [&] { ++choices; });

    // The new figure disappears into the target, so the returned Ref is of no use.
    Place(Post, {3, 5}, 4);
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(target->LEVEL, 5);
    EXPECT_FALSE(mainCannon);

    ChooseCannonPanelUI::Instance->SpawnZapTower();
    EXPECT_EQ(target->CannonsCount(), 1);
    EXPECT_EQ(target->CurrentAttacker()->Type(), AttackModuleType::Tesla);
    EXPECT_EQ(target->CurrentAttackerBrickID(), 1);
}

TEST_F(FigureMergeTest, LevelFiveFiguresMoveAndTurnButDoNotMerge) {
    const Ref<Figure> seated = Deal(Boot, 5);
    ChooseCannonPanelUI::Instance->SpawnMortar();
    const Ref<Figure> figure = Deal(Boot, 5);
    // Each panel is answered before the next figure is dealt, or the towers could go to the wrong
    // figure.
    ChooseCannonPanelUI::Instance->SpawnZapTower();

    Drop(figure, {3, 5});
    Tap(figure);
    ExpectStandsOn(figure, {{2, 5}, {2, 6}, {3, 6}, {4, 6}});
    Drop(seated, {3, 5});
    EXPECT_TRUE(seated->IsOnTable);
}

TEST_F(FigureMergeTest, TheSingleCellsRingKeepsItsSizeInADragAfterLevelFive) {
    const Ref<Figure> figure = Deal(Figure::SingleCellID, 5);
    ChooseCannonPanelUI::Instance->SpawnZapTower();
    const Ref<Object> ring = figure->GetObject().Find("Env")->Parent();

    playtest::HoldOver(session, *figure, {3, 5});
    session.Wait(0.3f);
    EXPECT_NEAR(figure->GetObject().WorldScale().x, 1.2f, 0.001f);
    // With the figure at 1.2, the ring stays at 1 only if something between them scales by about
    // 0.83.
    EXPECT_NEAR(ring->WorldScale().x, 1, 0.001f);
}

TEST_F(FigureMergeTest, BorderBricksStepOutwardsAndGoAway) {
    const Ref<Figure> figure = Place(Domino, {4, 5});
    Object& root = figure->GetObject();
    const int children = root.ChildCount();
    figure->AddBorderBricks();
    figure->AddBorderBricks();

    std::vector<float> columns;
    for (int child = children; child < root.ChildCount(); ++child)
        columns.push_back(root.Child(child).LocalPosition().x);
    // Each call adds a brick at both ends, two units further out than the call before.
    EXPECT_THAT(columns, testing::ElementsAre(-2, 4, -4, 6));
    figure->RemoveAdded();
    session.Step();
    EXPECT_EQ(root.ChildCount(), children);
}

}  // namespace
}  // namespace game
