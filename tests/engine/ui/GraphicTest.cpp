/*
 * Collects the quads that a canvas hands over for drawing and checks their area, colour and
 * stencil state. Labels are checked by their measured size and line count, and rich text by the
 * symbols it is split into. The tests set fields and read again with no frame between, so results
 * must follow the fields at once.
 */
#include "engine/core/Assets.h"
#include "engine/core/BuildInfo.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Glyph.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

class GraphicTest : public testing_support::CanvasTest {
protected:
    static std::vector<CanvasQuad> Quads() {
        CanvasDrawList list;
        CollectCanvases(list);
        return list.screen;
    }

    /// In pixels.
    static float DrawnArea() {
        float area = 0;
        for (const CanvasQuad& quad : Quads()) {
            // Half the cross product of the diagonals is the area of a flat quad, so the slanted
            // pieces of a radial fill count correctly too.
            area += glm::length(glm::cross(quad.corners[2] - quad.corners[0], quad.corners[3] - quad.corners[1])) / 2;
        }
        // Corners run from -1 to 1 across the screen. A quad that fills it has an area of 4 and
        // comes out as width * height.
        return area * screen::Size().x * screen::Size().y / 4;
    }

    Label& AddLabel(std::string text, Vec2 size) {
        Label& label = AddRect(canvas, "label", {}, size).Add<Label>();
        label.text = std::move(text);
        return label;
    }
};

TEST_F(GraphicTest, TextShrinksOnlyAsFarAsItMust) {
    Label& label = AddLabel("12", {200, 60});
    EXPECT_EQ(label.FittedFontSize(), label.fontSize);

    label.text = "1234567890123";
    EXPECT_LT(label.FittedFontSize(), label.fontSize);
    EXPECT_NEAR(label.TextSize().x, 200, 0.01f);

    label.shrinkToFit = false;
    EXPECT_GT(label.TextSize().x, 200);
    label.shrinkToFit = true;
    // A box of negative height must give no text, not a negative size.
    label.GetRect().SetSizeDelta({0, -5});
    EXPECT_EQ(label.TextSize(), Vec2(0));
}

TEST_F(GraphicTest, WrappedTextBreaksAtBlanksAndStaysInItsBox) {
    Label& label = AddLabel("Drag the block\nonto the board to build a maze", {420, 400});
    EXPECT_EQ(label.LineCount(), 2);
    label.wrap = true;
    // The text's own line break makes two lines, and the width of 420 breaks the longer one again,
    // with no shrinking.
    EXPECT_EQ(label.LineCount(), 3);
    EXPECT_EQ(label.FittedFontSize(), label.fontSize);

    for (const Vec2& box : {Vec2(420, 90), Vec2(90, 400), Vec2(10, 10)}) {
        label.GetRect().SetSizeDelta(box);
        EXPECT_LE(label.TextSize().x, box.x + 0.01f);
        EXPECT_LE(label.TextSize().y, box.y + 0.01f);
        // Text that shrank further than it had to would fall below half the height.
        EXPECT_GT(label.TextSize().y, box.y / 2);
    }
}

TEST_F(GraphicTest, TagsAndOddBytesAreRead) {
    const std::vector<TextSymbol> price = ParseRichText("<size=100><sprite=0></size> <color=#ff0000>5</color>x", 40);
    // These are the sprite, the blank, 5 and x. A closing tag brings back what held before: size
    // 40 for the 5, and no colour for the x.
    ASSERT_EQ(price.size(), 4u);
    EXPECT_EQ(price[0].sprite, "icon_coin");
    EXPECT_EQ(price[0].size, 100);
    EXPECT_EQ(price[2].size, 40);
    EXPECT_EQ(price[2].color, Color::Hex(0xff0000));
    EXPECT_FALSE(price[3].color);

    std::u32string characters;
    for (const TextSymbol& symbol : ParseRichText("<size=x> 2\u00d7 <\xe2\x82", 40)) characters += symbol.character;
    // A size that is no number and a lone bracket stay as text, the two-byte sign is one
    // character, and the cut-off sequence becomes one question mark.
    EXPECT_EQ(characters, U"<size=x> 2\u00d7 <?");
}

TEST_F(GraphicTest, FillsAndSlicesCoverTheirShare) {
    Image& image = *AddImage(canvas, "image", {}, {300, 40}).Get<Image>();
    image.sprite = "pill";
    // 0.02 leaves 6 of the 300, 0.375 sweeps 135 degrees, and 1.5 is clamped to 1.
    const std::pair<FillMethod, float> cases[] = {{FillMethod::Horizontal, 0.02f}, {FillMethod::Horizontal, 0.6f},
                                                  {FillMethod::Vertical, 0.25f},   {FillMethod::Radial, 0.375f},
                                                  {FillMethod::Radial, 0},         {FillMethod::Horizontal, 1.5f}};
    for (const auto& [method, amount] : cases) {
        image.fillMethod = method;
        image.fillAmount = amount;
        EXPECT_NEAR(DrawnArea(), 300 * 40 * Clamp01(amount), 1) << amount;
    }
    image.preserveAspect = true;
    // The sprite is square, so the height of 40 sets the width. The last case above left a full
    // fill in force.
    EXPECT_NEAR(DrawnArea(), 40 * 40, 1);
}

TEST_F(GraphicTest, GroupsMultiplyAndMasksBracketTheirChildren) {
    canvas.Add<CanvasGroup>().alpha = 0.5f;
    Object& hole = AddImage(canvas, "hole", {}, {100, 100});
    hole.Add<Mask>();
    Object& dim = AddImage(hole, "dim", {}, {900, 900});
    dim.Get<Image>()->cutOut = true;
    dim.Add<CanvasGroup>().alpha = 0.5f;
    AddImage(canvas, "after", {}, {10, 10});

    std::vector<std::tuple<StencilUse, int, float>> drawn;
    for (const CanvasQuad& quad : Quads())
        drawn.emplace_back(quad.state.stencil, quad.state.stencilLevel, quad.color.a);
    // The mask is drawn twice, to open and to close, around its child at level 1. The child's
    // group multiplies with the canvas's, 0.5 * 0.5 = 0.25.
    EXPECT_EQ(drawn, (decltype(drawn){{StencilUse::PushMask, 0, 0.5f},
                                      {StencilUse::Outside, 1, 0.25f},
                                      {StencilUse::PopMask, 1, 0.5f},
                                      {StencilUse::None, 0, 0.5f}}));
}

TEST_F(GraphicTest, AMissingSpriteIsLeftOutWithOneWarning) {
    AddImage(canvas, "image", {}, {100, 100}).Get<Image>()->sprite = "no_such_sprite";
    EXPECT_TRUE(Quads().empty());
    EXPECT_TRUE(Quads().empty());
    // The warning comes once, not with each collection.
    EXPECT_EQ(TimesLogged("no_such_sprite"), 1);
}

TEST(FontTest, AFontThatCannotBeReadIsNamed) {
    EXPECT_NO_THROW(Glyph::CheckFont(build::FontFile));
    // This file exists but holds no font, so a missing file and a wrong one are both tried.
    const std::string notAFont = std::string(build::AssetsFolder) + "/enemies.json";
    for (const std::string& file : {std::string("/nonexistent/Quicksand-Bold.ttf"), notAFont}) {
        EXPECT_THAT([&] { Glyph::CheckFont(file.c_str()); },
                    testing::ThrowsMessage<AssetError>(testing::StartsWith(file + ": cannot read the font")));
    }
}

}  // namespace
}  // namespace engine
