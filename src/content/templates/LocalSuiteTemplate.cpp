/*
 * Lays out a full-screen video card and creates the suite, which receives the card as a name and a
 * builder rather than as a finished object. `BuildVideoCard` adds the canvas and the `VideoCard`,
 * then `BuildShow` fills in the scene; both hand the parts that the card must reach to it through
 * its fields.
 */
#include "content/templates/ServiceTemplates.h"
#include "content/ui/UiKit.h"
#include "services/local/LocalSuite.h"
#include "services/local/VideoCard.h"

namespace content {
namespace {

void BuildShow(Object& screen, VideoCard& card) {
    Image& backdrop = ui::Backdrop(screen);
    backdrop.color = Color::Hex(0x5a35b8);
    // Rays, glow and cannon share this point, so moving it keeps them concentric.
    const Vec2 middle{0, 80};
    card.rays = ui::Picture(screen, "Rays", ui::At(ui::Center, middle, {1700, 1700}), "rays", White.WithAlpha(0.16f))
                    .GetObject();
    ui::Picture(screen, "Glow", ui::At(ui::Center, middle, {1000, 1000}), "glow", theme::Purple);
    ui::Text(screen, "Title", ui::At(ui::Center, {0, 500}, {920, 200}), "BRICKHOLD", 150, theme::Yellow);
    card.dancers = {
        ui::Icon(screen, "Block", ui::At(ui::Center, {-340, 30}, {240, 240}), "icon_block").GetObject(),
        ui::Icon(screen, "Cannon", ui::At(ui::Center, middle, {400, 400}), "icon_cannon").GetObject(),
        ui::Icon(screen, "Trophy", ui::At(ui::Center, {340, 30}, {240, 240}), "icon_trophy").GetObject(),
    };
    ui::Text(screen, "Slogan", ui::At(ui::Center, {0, -240}, {920, 100}), "Build. Merge. Hold!", theme::TextL);
}

void BuildVideoCard(Object& root) {
    root.layer = "UI";
    auto& canvas = root.Add<Canvas>();
    canvas.sortingOrder = static_cast<int>(ui::Order::Video);
    canvas.FitScreen();
    auto& card = root.Add<VideoCard>();
    BuildShow(root, card);
    // The text starts empty, and the card keeps hold of it, as it does of the bar's fill below.
    card.countdown = ui::Text(root, "Countdown", ui::At(ui::Bottom, {0, 370}, {800, 100}), "", theme::TextL);
    card.progress = ui::ProgressBar(root, "Progress", ui::At(ui::Bottom, {0, 260}, {760, 64})).fill;
    // The offset counts from the top right corner, so negative values move the button inwards.
    const ui::Box corner = ui::At(ui::TopRight, {-110, -110}, Vec2(theme::IconButtonSize));
    ui::IconButton(root, "VideoClose", corner, "icon_close", ui::Tone::Red)
        .button.OnClick.Add(&card, &VideoCard::Close);
}

}  // namespace

void AddLocalSuite() {
    Object::Create("LocalSuite").Add<LocalSuite>().videoCard = {"VideoCard", BuildVideoCard};
}

}  // namespace content
