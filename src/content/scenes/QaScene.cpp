/*
 * Builds the testing tools: a level list, overlay switches, a layout import, variant buttons and
 * coins. The buttons and the modal hang below a Tools node that starts hidden and is handed to the
 * component listening for corner taps. LevelManager, the tap listener and the version determiner
 * sit on the canvas instead, so hiding Tools does not switch them off. BuildQaTools sets the
 * vertical layout by passing each section its depth below the panel's top.
 */
#include <fmt/format.h>

#include "content/scenes/GameSceneParts.h"
#include "content/ui/Modal.h"
#include "engine/ui/ScrollView.h"
#include "game/levels/Difficulty.h"
#include "game/qa/ChangeMaterial.h"
#include "game/qa/CopyToClipboard.h"
#include "game/qa/DragHandlerForScrollRect.h"
#include "game/qa/GridLocationDisplayer.h"
#include "game/qa/LevelManager.h"
#include "game/qa/LevelParser.h"
#include "game/qa/LevelText.h"
#include "game/qa/PathShower.h"
#include "game/qa/SetMoney.h"
#include "game/ui/DifficultyText.h"
#include "services/boot/ManualSwitchButton.h"
#include "services/qa/CornerTaps.h"
#include "services/qa/FirebaseVersionDeterminerActivator.h"

namespace content {
namespace {

using namespace ui;

constexpr float RowWidth = 900;
constexpr float RowHeight = 120;

/// One of `count` equal parts of a row whose middle lies `depth` below the panel's top.
Box Column(float depth, int index, int count) {
    // Adding one gap to the row's width lets the last part have the same pitch as the others. With
    // two parts the middles lie half a pitch to either side of the centre; with five they run from
    // -2 to 2 pitches.
    const float pitch = (RowWidth + theme::SpaceS) / count;
    return At(Top, {(index - (count - 1) / 2.0f) * pitch, -depth}, {pitch - theme::SpaceS, RowHeight});
}

void AddLevelSelect(Object& panel) {
    constexpr int Columns = 7;
    constexpr int Rows = 15;  // Past the last record, into the replays.
    constexpr float Pitch = 124;
    Object& well = Well(panel, "Levels", At(Top, {0, -420}, {RowWidth, 620})).GetObject();
    Image& window = Picture(well, "Window", Fill(theme::SpaceS), "");
    window.raycastTarget = true;
    Object& view = window.GetObject();
    view.Add<Mask>();
    view.Add<DragHandlerForScrollRect>();
    // The grid is 7 * 124 = 868 wide and 15 * 124 = 1860 high, far taller than the 620 of its
    // well, hence the mask and the vertical scrolling.
    Object& grid = Node(view, "Grid", {Top, Top, {}, Vec2(Columns, Rows) * Pitch, Top});
    auto& scroll = view.Add<ScrollView>();
    scroll.content = RectTransform::Of(grid);
    scroll.horizontal = false;

    for (int i = 0; i < Columns * Rows; ++i) {
        const int row = i / Columns;
        // Cells are placed by their middle from the grid's top left corner: i = 0 gives (62, -62),
        // and i = 8, in row 1 and column 1, gives (186, -186).
        const Vec2 middle = Vec2(i % Columns + 0.5f, -row - 0.5f) * Pitch;
        // Object names count from 1 although i counts from 0. The LevelText added below is not
        // told its index, so the name and the order among the grid's children are the only traces
        // of it.
        const ButtonParts level =
            TextButton(grid, fmt::format("Level{}", i + 1), At(TopLeft, middle, Vec2(Pitch - 8)), "0", {}, Tone::Blue);
        Place(level.label->GetObject(), Fill(12, 24, 12, 10));
        level.label->fontSize = theme::TextM;
        level.button.OnClick.Add(&level.object.Add<LevelText>(), &LevelText::OnClick);
    }
}

void BuildOverlayCell(Object& cell) {
    // The size matches the 100 by 100 canvas that BuildPathOverlay creates.
    Place(cell, At(Center, {}, Vec2(100)));
    Text(cell, "Value", At(Center, {0, -12}, {92, 44}), "", theme::TextS);
    // Up and right of the cell's middle: a point short of the middle counts to the cell before.
    Label& name = Text(cell, "Cell", At(Center, {1, 22}, {92, 30}), "", 24, theme::Yellow);
    name.GetObject().Add<GridLocationDisplayer>().Text = name;
}

Object& BuildPathOverlay() {
    Object& overlay = WorldCanvas(Object::Create("Overlays"), "PathOverlay", {}, Vec2(100));
    auto& shower = overlay.Add<PathShower>();
    // PathShower receives templates for a row and a cell; no grid is laid out here.
    shower.hor = Template<>("Row", [](Object& row) { Place(row, Fill()); });
    shower.cell = Template<>("Cell", BuildOverlayCell);
    return Hidden(overlay);
}

Object& AddDifficultyReadOut(Object& parent, Ref<Difficulty> difficulty) {
    const Box place = At(TopRight, {-180, -270}, {330, 140});
    Object& card = Picture(parent, "DifficultyCard", place, "rounded", theme::Dim).GetObject();
    // The explicit Label& matters: without it the lambda would return a copy, and the read-out
    // would not refer to the label on the card.
    const auto line = [&](const std::string& name, float y) -> Label& {
        Label& label = Text(card, name, At(Center, {0, y}, {290, 40}), "", 32);
        label.align = TextAlign::Left;
        return label;
    };
    auto& readOut = card.Add<DifficultyText>();
    readOut.Difficulty = difficulty;
    readOut._DifficultyText = line("Ratio", 40);
    readOut.levelType = line("Type", 0);
    readOut.winStreakText = line("WinStreak", -40);
    return Hidden(card);
}

void AddOverlaySwitch(Object& panel, const Box& box, const std::string& name, std::string text, Ref<Object> overlay) {
    const ButtonParts parts = TextButton(panel, name, box, std::move(text), {}, Tone::Grey);
    // The overlay is captured by value because the parameter is gone when a click arrives. The
    // image is bound by reference to the button's own Image, so it does not depend on the local
    // parts.
    parts.button.OnClick.Add(&parts.button, [overlay, &image = parts.image] {
        overlay->SetActive(!overlay->IsActiveSelf());
        // Read after the switch, so the button turns green when the overlay has just been shown.
        // It starts grey, which fits only an overlay that starts hidden.
        image.sprite = ButtonSprite(overlay->IsActiveSelf() ? Tone::Green : Tone::Grey);
    });
}

/// As a level file has them.
std::string ObstaclesField(const std::vector<Vec2i>& obstacles) {
    std::vector<std::string> pairs;
    pairs.reserve(obstacles.size());
    for (const Vec2i& cell : obstacles) pairs.push_back(fmt::format("[{}, {}]", cell.x, cell.y));
    return fmt::format("\"Obstacles\": [{}]", fmt::join(pairs, ", "));
}

void AddLayoutImport(Object& panel, float depth) {
    // The well lies under the two buttons: 132 is a row's height of 120 and a gap of 12.
    Object& well = Well(panel, "Layout", At(Top, {0, -depth - 132}, {RowWidth, RowHeight})).GetObject();
    Label& result = Paragraph(well, "LayoutText", Fill(theme::SpaceS), ObstaclesField({}), theme::TextS);
    auto& parser = well.Add<LevelParser>();
    TextButton(panel, "PasteLayout", Column(depth, 0, 2), "PASTE LAYOUT", {}, Tone::Orange)
        .button.OnClick.Add(&parser, [&parser, &result] {
            // Parse has to run first, because the next line shows the obstacles it leaves in the
            // parser.
            parser.Parse();
            result.text = ObstaclesField(parser.Obstacles);
        });
    TextButton(panel, "CopyLayout", Column(depth, 1, 2), "COPY RESULT", {}, Tone::Orange)
        .button.OnClick.Add(&result.GetObject().Add<CopyToClipboard>(), &CopyToClipboard::Copy);
}

/// `holder` is active for every player, since the label's component also reports the cohort.
void AddVersionSwitch(Object& holder, Object& panel, float depth, ManualTestSwitcher& switcher) {
    auto& determiner = holder.Add<FirebaseVersionDeterminer>();
    determiner.TestSwitcher = switcher;
    determiner.Text = Paragraph(panel, "VariantText", At(Top, {0, -depth}, {RowWidth, 90}), "", theme::TextS);

    using enum ManualVersion;
    for (const ManualVersion version : {Control, A, B, C, D}) {
        // The enum's value serves as the column, so the five versions need the values 0 to 4 to
        // fill the row without a gap or an overlap.
        const ButtonParts parts = TextButton(panel, fmt::format("Version{}", NameOf(version)),
                                             Column(depth + 115, static_cast<int>(version), 5), " ", {}, Tone::Purple);
        Place(parts.label->GetObject(), Fill(16, 24, 16, 10));
        parts.label->fontSize = 32;
        auto& button = parts.object.Add<ManualSwitchButton>();
        button.Version = version;
        button.Text = parts.label;
        parts.button.OnClick.Add(&button, &ManualSwitchButton::Switch);
        // Each button starts hidden and is listed in the switcher, which therefore decides when
        // testers see it.
        switcher.ToEnable.emplace_back(Hidden(parts.object));
    }
}

void AddUnlockGesture(Object& holder, Object& tools) {
    auto& activator = holder.Add<FirebaseVersionDeterminerActivator>();
    // The corners run clockwise from the bottom left.
    activator.TapSequence = {CornerTaps::BottomLeft, CornerTaps::TopLeft, CornerTaps::TopRight,
                             CornerTaps::BottomRight};
    // Tools is still empty when it is hidden here; what BuildQaTools adds to it afterwards is
    // hidden along with it.
    activator.ToEnable = {Hidden(tools)};
    holder.Add<CornerTaps>().OnTap.Add(&activator, &FirebaseVersionDeterminerActivator::Tap);
}

}  // namespace

void BuildQaTools(GameSceneParts& parts) {
    Object& canvas = ScreenCanvas("Qa", Order::Transition);
    canvas.Add<DebuggableVersion::ChangeMaterial>();
    Object& tools = Node(canvas, "Tools");
    AddUnlockGesture(canvas, tools);

    auto& manager = canvas.Add<LevelManager>();
    const Vec2 round(theme::IconButtonSize);
    const ButtonParts open = IconButton(tools, "QaLevels", At(TopLeft, {86, -260}, round), "icon_flag", Tone::Purple);
    open.button.OnClick.Add(&manager, &LevelManager::ShowAllLevels);
    manager.levelsBtn = open.object;
    const ButtonParts coins = IconButton(tools, "QaCoins", At(TopLeft, {222, -260}, round), "icon_coin", Tone::Purple);
    coins.button.OnClick.Add(&coins.object.Add<SetMoney>(), &SetMoney::Set);
    // Built before the panel because its switch needs the object. It hangs on tools, not on the
    // modal, so it is not tied to the panel being open.
    Object& difficulty = AddDifficultyReadOut(tools, parts.difficulty);

    // The names bind to the members of ModalParts in the order of their declaration, so screen has
    // to be its first member.
    const auto [screen, panel] = Modal(tools, "QaPanel", {1000, 1640}, "QA TOOLS", Tone::Purple);
    manager.levelsPanel = screen;
    AddLevelSelect(panel);
    AddOverlaySwitch(panel, Column(820, 0, 2), "ShowPathGrid", "PATH GRID", BuildPathOverlay());
    AddOverlaySwitch(panel, Column(820, 1, 2), "ShowDifficulty", "DIFFICULTY", difficulty);
    AddLayoutImport(panel, 960);
    AddVersionSwitch(canvas, panel, 1230, *parts.testSwitcher);
    // The last row's middle is at 1520, so it ends at 1580 and leaves 60 of the panel's 1640.
    TextButton(panel, "GetAllCoins", Column(1520, 0, 2), "100000", "icon_coin", Tone::Yellow)
        .button.OnClick.Add(&manager, &LevelManager::GetCoins);
    TextButton(panel, "CloseQa", Column(1520, 1, 2), "CLOSE", "icon_close", Tone::Red)
        .button.OnClick.Add(&manager, &LevelManager::CloseLevelsPanel);
}

}  // namespace content
