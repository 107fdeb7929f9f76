/*
 * Builds the main menu as a strip of five pages in a view that scrolls sideways, with a bar of
 * tabs at the bottom. BuildMainMenuScene creates the MainPageScroll, gives it the ScrollView that
 * AddPages returns, and then ties each tab to one of its methods. The middle page holds the play
 * button, while the other four are lists of an icon and a text per row. Pages and tabs are written
 * out separately in the same order, so moving one means moving the other.
 */
#include "content/scenes/BootScenes.h"
#include "content/ui/UiKit.h"
#include "engine/ui/ScrollView.h"
#include "game/flow/LevelData.h"
#include "game/ui/MainPageScroll.h"

namespace content {
namespace {

using namespace ui;

constexpr int PageCount = 5;
constexpr float TabBarHeight = 200;

struct Entry {
    std::string icon;
    std::string text;
};

// Page edges are fractions of the strip: index 2 of 5 runs from 0.4 to 0.6. The strip is PageCount
// views wide, so a page is as wide as the view on any screen.
Object& AddPage(Object& strip, int index) {
    const float width = 1.0f / PageCount;
    return Node(strip, "Page", {{width * index, 0}, {width * (index + 1), 1}, {}, {}});
}

void FillWithList(Object& page, std::string title, const std::vector<Entry>& entries) {
    constexpr float RowHeight = 210;
    // The height follows the number of entries: four give 170 + 4 * 210 = 1010. The last row then
    // ends 943 below the top, and the 67 left under it are the same for any number of rows.
    Object& panel =
        Panel(page, "Panel", At(Center, {}, {920, 170 + RowHeight * entries.size()}), std::move(title)).object;
    float y = -220;
    for (const Entry& entry : entries) {
        Object& row = Well(panel, "Row", At(Top, {0, y}, {800, RowHeight - 24})).GetObject();
        Icon(row, "Icon", At(MiddleLeft, {105, 0}, {140, 140}), entry.icon);
        Paragraph(row, "Text", Fill(200, 16, 24, 16), entry.text).align = TextAlign::Left;
        y -= RowHeight;
    }
}

void FillHomePage(Object& page) {
    AddTitle(page);
    // The level number is read once, while the scene is being built.
    const ButtonParts play = TextButton(page, "Play", At(Center, {0, -560}, {600, 180}),
                                        fmt::format("LEVEL {}", LevelData::Level()), "icon_play");
    play.button.OnClick.Add(&page.Add<MainScene>(), &MainScene::StartButton);
}

ScrollView& AddPages(Object& canvas) {
    Image& view = Picture(canvas, "Pages", Fill(), {}, Transparent);
    // The picture is fully transparent and is there to receive touches, so that a drag can also
    // start beside a panel.
    view.raycastTarget = true;
    Object& strip = Node(view.GetObject(), "Strip", {{0, 0}, {PageCount, 1}, {}, {}});
    auto& scroll = view.GetObject().Add<ScrollView>();
    scroll.content = RectTransform::Of(strip);
    scroll.vertical = false;

    FillWithList(AddPage(strip, 0), "BOOSTERS",
                 {{"icon_block", "A free block of level 2."},
                  {"icon_cannon", "An extra cannon on your maze."},
                  {"icon_cannon_boost", "Your towers fire much faster."},
                  {"icon_freeze", "Every monster stands still."}});
    FillWithList(AddPage(strip, 1), "TOWERS",
                 {{"icon_cannon", "The cannon gains a barrel with every level."},
                  {"icon_mortar", "The mortar blasts whole crowds from afar."},
                  {"icon_tesla", "The coil's lightning leaps from foe to foe."}});
    FillHomePage(AddPage(strip, 2));
    FillWithList(AddPage(strip, 3), "MERGING",
                 {{"icon_merge", "Drop a block on its twin to raise its level."},
                  {"icon_star", "At level 5, choose a mortar or a coil."}});
    FillWithList(AddPage(strip, 4), "YOUR RECORD",
                 {{"icon_trophy", fmt::format("You have reached level {}.", LevelData::AvaibleLevel())}});
    return scroll;
}

void AddTabs(Object& canvas, MainPageScroll& pages) {
    struct Tab {
        const char* name;
        const char* icon;
        // A pointer to a member function lets one loop bind a different method for each tab.
        void (MainPageScroll::*open)();
    };
    Object& bar = Picture(canvas, "Tabs", At(Bottom, {0, TabBarHeight / 2 + theme::SpaceM}, {1000, TabBarHeight}),
                          "rounded", theme::Ink.WithAlpha(0.6f))
                      .GetObject();
    // Five tiles at a pitch of 192 span four pitches, so starting at -384 ends at 384 and centres
    // the row.
    float x = -384;
    for (const Tab& tab :
         {Tab{"Boosters", "icon_freeze", &MainPageScroll::Shop},
          Tab{"Towers", "icon_cannon", &MainPageScroll::Weaponry}, Tab{"Home", "icon_home", &MainPageScroll::Main},
          Tab{"Merging", "icon_merge", &MainPageScroll::Upgrade},
          Tab{"Record", "icon_trophy", &MainPageScroll::LeaderBoard}}) {
        TileButton(bar, tab.name, At(Center, {x, 0}, {164, 164}), tab.icon).button.OnClick.Add(&pages, tab.open);
        x += 192;
    }
}

}  // namespace

void BuildMainMenuScene() {
    Object& canvas = ScreenCanvas("MainMenu", Order::Hud);
    AddLandscape(canvas);
    auto& pages = canvas.Add<MainPageScroll>();
    pages.scrollRect = AddPages(canvas);
    AddTabs(canvas, pages);
}

}  // namespace content
