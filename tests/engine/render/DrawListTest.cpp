/*
 * Sets up small scenes of models, lines and trails and checks the batches, instances and triangles
 * that CollectDrawList makes of them. Trails, tweens and scrolling textures move on with the
 * frames, so the Step and RunFor calls before a check are part of what is tested.
 */
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/ViewTest.h"

namespace engine {
namespace {

class DrawListTest : public testing_support::ViewTest {
protected:
    const MeshPtr box = MeshKit().Box(Vec3(1), White).Build();
};

TEST_F(DrawListTest, ColoursShareABatchAndWhatIsUnseenIsLeftOut) {
    AddModel(root, "plain", box);
    AddModel(root, "golden", box, {}, Material::Make({.color = {1, 0.8f, 0}, .emission = White, .recolor = 1}));
    AddModel(root, "only its shadow is in view", box, {-8, 0, 0});
    AddModel(root, "far away", box, {40, 0, 0});
    AddModel(root, "disabled", box).SetEnabled(false);
    AddModel(root, "inactive", box).GetObject().SetActive(false);
    AddModel(root, "shrunk away", box).GetObject().SetLocalScale(0);
    AddModel(root, "faded out", box, {}, Material::Overlay(Transparent));

    const DrawList list = CollectDrawList();
    ASSERT_EQ(list.batches.size(), 1u);
    // These are the plain box, the golden one, whose colours do not split the batch, and the one
    // at x -8, kept for its shadow.
    EXPECT_EQ(list.batches[0].instances.size(), 3u);
}

TEST_F(DrawListTest, ARenderersOwnMaterialIsCopiedOnceAndItsTweensDieWithIt) {
    const MaterialPtr shared = Material::Lit(Black);
    MeshRenderer& renderer = AddModel(root, "model", box, {}, shared);
    tween::MaterialFade(renderer.OwnMaterial(), 0.5f, 0.1f);
    RunFor(0.2f);
    EXPECT_EQ(renderer.OwnMaterial()->GetColor("_BaseColor"), Black.WithAlpha(0.5f));
    EXPECT_EQ(shared->color, Black);

    const Tween flash = tween::MaterialColor(renderer.OwnMaterial(), White, 1, "_EmissionColor");
    // Drops the renderer's own copy. The tween had most of its second left, so it ends because its
    // target is gone.
    renderer.material = shared;
    Step();
    EXPECT_FALSE(flash.IsActive());
    EXPECT_NE(renderer.OwnMaterial(), shared);
}

TEST_F(DrawListTest, ARouteKeepsItsWidthThroughRepeatsCornersAndDrops) {
    LineRenderer& line = root.Add<LineRenderer>();
    line.alignment = LineAlignment::Ground;
    line.SetWidth(1);
    line.positions = {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 2}, {2, -1, 2}, {4, -1, 2}, {2, -1, 2}};
    for (const int cornerVertices : {0, 3}) {
        line.cornerVertices = cornerVertices;
        const std::vector<SheetVertex> triangles = CollectDrawList().batches.at(0).triangles;
        EXPECT_NEAR(Distance(triangles.at(0).position, triangles.at(5).position), 1, 1e-4f);
        // The farthest point of the route, {4, -1, 2}, is 2.45 away and half the width adds 0.5,
        // so 3.5 allows for corners but not for spikes.
        for (const SheetVertex& vertex : triangles) EXPECT_LT(Distance(vertex.position, {2, 0, 1}), 3.5f);
    }
}

TEST_F(DrawListTest, AScrollingTextureDoesNotJumpWhenItsSpeedChanges) {
    Material material;
    material.ScrolledOffset();
    material.SetFloat("_Speed", 1);
    Step(15);
    EXPECT_NEAR(material.ScrolledOffset().x, -0.25f, 1e-4f);
    // 15 frames at speed 1 gave 0.25 and 6 at speed 2 add 0.2. Speed times total time would give
    // 0.7.
    material.SetFloat("_Speed", 2);
    Step(6);
    EXPECT_NEAR(material.ScrolledOffset().x, -0.45f, 1e-4f);
}

TEST_F(DrawListTest, ATrailFadesAtRestAndDoesNotFollowAPooledObjectToItsNextUse) {
    root.Add<TrailRenderer>();
    const auto flyTo = [this](Vec3 point) {
        // Gives the trail a point at the old place to stretch from.
        Step();
        root.SetPosition(point);
        Step();
        EXPECT_EQ(CollectDrawList().batches.size(), 1u);
    };
    flyTo({3, 0, 0});
    RunFor(0.5f);
    EXPECT_TRUE(CollectDrawList().batches.empty());

    flyTo({0, 0, 0});
    root.SetActive(false);
    // A trail that kept its old points would stretch 5 units to the new place.
    root.SetPosition({0, 0, 5});
    root.SetActive(true);
    Step();
    EXPECT_TRUE(CollectDrawList().batches.empty());
}

}  // namespace
}  // namespace engine
