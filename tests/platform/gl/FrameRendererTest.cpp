/*
 * Renders small scenes into an offscreen display and compares single pixels with expected colours,
 * under both the software and the hardware quality. A test adds objects to the fixture's scene,
 * then calls Draw(), which renders and copies the picture into frame; At() and Pixel() read that
 * copy. Changes made after a Draw() therefore stay unseen until the next one.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/gl/OffscreenDisplay.h"
#include "support/ViewTest.h"

namespace platform {
namespace {

using namespace engine;

constexpr Color Lawn = Color::Hex(0x8fd05a);
constexpr Color Red{0.9f, 0.2f, 0.2f};
constexpr Color Blue{0.2f, 0.3f, 0.9f};

// The largest difference of the three channels decides, so one wrong channel is enough to fail.
// 0.06 is about 15 steps of 255; alpha is not compared.
MATCHER_P(Shows, color, "") {
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.06f;
}

/// A red block, 2 wide and 3 high, on a lawn.
class FrameRendererTest : public testing_support::ViewTest, public testing::WithParamInterface<Quality> {
protected:
    FrameRendererTest() {
        AddModel(root, "lawn", MeshKit().Quad({60, 60}, Lawn).Build(), {}, Material::Make({.castShadows = false}));
    }

    void Draw() {
        display.Draw();
        frame = display.ReadPixels();
    }

    // The rows of the bitmap run from the top down, while screen points count from the bottom,
    // hence the flip. In a 360 x 640 frame, {160, 310} is in row 640 - 1 - 310 = 329 and starts at
    // byte 4 * (329 * 360 + 160) = 474400.
    Color Pixel(Vec2i fromLowerLeft) const {
        const std::size_t at = 4 * ((frame.size.y - 1 - fromLowerLeft.y) * frame.size.x + fromLowerLeft.x);
        return {frame.rgba.at(at) / 255.0f, frame.rgba.at(at + 1) / 255.0f, frame.rgba.at(at + 2) / 255.0f};
    }

    // Gives whatever the picture shows where the point falls, which may be something nearer than
    // the point itself.
    Color At(Vec3 point) const { return Pixel(Vec2i(camera.WorldToScreenPoint(point))); }

    const Vec3 top{0, 3, 0};
    MeshRenderer& block = AddModel(root, "block", MeshKit().Box({2, 3, 2}, Red, 0.2f).Build(), {0, 1.5f, 0});
    OffscreenDisplay display{GetParam()};
    Bitmap frame;
};

TEST_P(FrameRendererTest, ModelsAreLitAndCastCoolShadowsAwayFromTheSun) {
    for (const Vec2i& size : {Vec2i(360, 640), Vec2i(640, 400)}) {
        screen::SetSize(size);
        // The landscape round mirrors the block, which reverses the winding of its triangles; the
        // same colours are still expected of it.
        block.GetObject().SetLocalScale({size.x > size.y ? -1 : 1, 1, 1});
        Draw();
        EXPECT_EQ(frame.size, size);
        EXPECT_THAT(At(top), Shows(Red));
        EXPECT_THAT(At({0, 1.5f, -1}), Shows(Red.Shaded(0.72f)));
        for (int step = 0; step < 49; ++step) {
            const float z = -9 + 0.37f * static_cast<float>(step);
            EXPECT_THAT(At({-2, 0, z}), Shows(Lawn)) << "The lawn shades itself";
        }

        // This spot lies 0.8 beyond the block's side at x = 1. The shadow must dim the lawn
        // without blackening it, and take less from blue than from red.
        const Color shade = At({1.8f, 0, 0.6f});
        EXPECT_THAT(shade.g / Lawn.g, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.75f)));
        EXPECT_GT(shade.b / Lawn.b, shade.r / Lawn.r);
    }
}

TEST_P(FrameRendererTest, SlantedEdgesAreSmoothed) {
    const MeshPtr sheet = MeshKit().Quad({40, 8}, White).Turn(0, 20, 0).Build();
    // Hides the lawn and the block, whose top is at 3: their greens, about 0.82 and 0.2, would
    // themselves count as grey below. Being unlit, black and white leave greys to the sheet's
    // edges.
    AddModel(root, "night", MeshKit().Quad({60, 60}, Black).Build(), {0, 4, 0}, Material::Make({.lit = false}));
    AddModel(root, "sheet", sheet, {0, 5, 0}, Material::Make({.lit = false}));
    Draw();
    int smoothedColumns = 0;
    for (int x = 100; x < 200; ++x) {
        bool grey = false;
        for (int y = 0; y < frame.size.y; ++y) grey |= std::abs(Pixel({x, y}).g - 0.5f) < 0.35f;
        smoothedColumns += grey;
    }
    EXPECT_GT(smoothedColumns, 50);
}

TEST_P(FrameRendererTest, MaterialsRecolourBlendAndShowThroughWhatIsNearer) {
    const MeshPtr patch = MeshKit().Quad({1, 1}, White).Build();
    block.material = Material::Make({.color = Blue, .recolor = 1});
    AddModel(root, "glass", patch, {-3, 0.1f, 0}, Material::Overlay(Blue.WithAlpha(0.5f)));
    AddModel(root, "glow", patch, {-3, 0.1f, 3},
             Material::Make({.color = {0, 0, 0.5f}, .lit = false, .blend = Blend::Additive}));
    AddModel(root, "buried", patch, {3, -1, -4}, Material::Overlay(Red));
    AddModel(root, "on top", patch, {-3, -1, -4}, Material::Make({.color = Red, .onTop = true}));
    root.AddChild("spark", {0, 1, -6})
        .Add<ParticleSystem>(ParticleStyle{.burst = 1, .shape = ParticleShape::Ring, .size = 3});
    Draw();
    EXPECT_THAT(At(top), Shows(Blue.Shaded(0.8f)));
    // Half of each colour: green, for example, is (0.82 + 0.3) / 2 = 0.56.
    EXPECT_THAT(At({-3, 0.1f, 0}), Shows(Lerp(Lawn, Blue, 0.5f)));
    EXPECT_THAT(At({-3, 0.1f, 3}), Shows(Lawn + Color{0, 0, 0.5f}));
    // Both patches lie one unit under the lawn. The lawn hides the plain one, while the one marked
    // onTop shows through.
    EXPECT_THAT(At({3, -1, -4}), Shows(Lawn));
    EXPECT_THAT(At({-3, -1, -4}).r, testing::Gt(At({-3, -1, -4}).g * 2));
    EXPECT_THAT(At({0, 1, -6}), Shows(Lawn));
    EXPECT_THAT(At({1.3f, 1, -6}), Shows(White));
}

TEST_P(FrameRendererTest, APanelWithTextAndAButtonCoversTheSceneFrameAfterFrame) {
    const auto addRect = [](Object& parent, Vec2 position, Vec2 size) -> Object& {
        RectTransform& rect = RectTransform::Of(parent.AddChild("rect"));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect.GetObject();
    };
    Object& panel = addRect(Object::Create("Canvas").Add<Canvas>().GetObject(), {0, -300}, {900, 600});
    panel.Add<Image>().color = Blue;
    // Nested positions add up: the label is at -300 + 150 = -150 and the button at -300 - 150 =
    // -450. These 300 units are the 100 pixels between the reads at y 270 and 170.
    Label& label = addRect(panel, {0, 150}, {600, 300}).Add<Label>();
    label.text = "I";
    label.fontSize = 240;
    addRect(panel, {0, -150}, {400, 150}).Add<Button>().GetObject().Add<Image>().color = Red;
    // The second round shows whether drawing the interface left anything behind that spoils the
    // next picture.
    for (int frames = 0; frames < 2; ++frames) {
        Step();
        Draw();
        EXPECT_THAT(At(top), Shows(Red));
        EXPECT_THAT(Pixel({160, 310}), Shows(Blue));
        EXPECT_THAT(Pixel({180, 270}), Shows(White));
        EXPECT_THAT(Pixel({180, 170}), Shows(Red));
    }
}

TEST_P(FrameRendererTest, AMissingTextureIsReportedOnceAndDrawnPlain) {
    root.AddChild("sign", {-3, 2, 0}).Add<SpriteRenderer>("textures/absent.svg").color = Blue;
    Draw();
    Draw();
    EXPECT_THAT(At({-3, 2, 0}), Shows(Blue));
    EXPECT_EQ(TimesLogged("absent.svg"), 1);
}

INSTANTIATE_TEST_SUITE_P(Qualities, FrameRendererTest, testing::Values(Quality::Software, Quality::Hardware),
                         [](const auto& info) { return info.param == Quality::Software ? "Software" : "Hardware"; });

}  // namespace
}  // namespace platform
