/*
 * Builds the table at the foot of the board: the trays for each skin, the row of slots, the stand
 * for the next figure and the reroll buttons. BuildTable creates the hierarchy and the
 * TableController first, AddSlots then fills in its sensors, and the holder is linked to the
 * resulting row. FitToBoard places the whole by level, with fixed positions in the early lessons
 * and a TablePlacer later. Much of what is made here is also stored in the scene parts, where
 * builders such as those of the lessons pick it up.
 */
#include "content/models/TableModels.h"
#include "content/scenes/GameSceneParts.h"
#include "content/templates/FigureTemplates.h"
#include "content/templates/TableTemplates.h"
#include "content/templates/TableTuning.h"
#include "content/ui/UiKit.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/Constants.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/table/DropCoinOnEnemyDeath.h"
#include "game/table/FiguresSpawner.h"
#include "game/table/NextItemHolder.h"
#include "game/table/RerollButtons.h"
#include "game/table/SlideFurther.h"
#include "game/table/SmoothLayoutManager.h"
#include "game/table/TableController.h"
#include "game/table/TablePlacer.h"
#include "game/table/TableScaler.h"
#include "game/table/TableSensor.h"
#include "game/table/UIImageLayoutConfigurer.h"
#include "game/table/layout/SHorizontalOrVerticalLayoutGroup.h"
#include "game/ui/GamePlayPanelUI.h"
#include "game/ui/Refusal.h"
#include "game/ui/WideColumn.h"

namespace content {
namespace {

/// Puts the tray under the hand of the third lesson. The first two levels move it.
const Vec3 LessonTablePlace{0, 0, -20.4f};
constexpr float SmallTrayScale = 0.74f;
constexpr float LessonTrayScale = 0.84f;
constexpr float LessonTrayShift = 2;
/// The row stands this far right of the table's root, to leave room for the next figure.
constexpr float RowOffset = 2.37f;
constexpr float HolderX = -13.62f;
// In units of the row, which RowScale shrinks to about 23.03 in the world.
constexpr float RowWidth = 25.0357f;
constexpr float SlotSpacing = 0.07f;
/// World units to one of the row's: just enough for the tray to end within x = 15.
constexpr float RowScale = 0.92f;
constexpr int MainSlots = 3;
// Built from the start but left inactive, and not listed as spawn points.
constexpr int ExtraSlots = 2;

/// One tray for each skin; the level shows its own.
void AddTrays(GameSceneParts& parts, Object& parent, Vec2 size) {
    // Called once for the row and once for the stand of the next figure, so each skin's list holds
    // both trays and they can be shown together. They start hidden. The game manager must exist by
    // now, with an entry for each skin.
    for (int skin = 0; skin < GameManager::EnvironmentCount; ++skin) {
        Object& tray = AddModel(parent, "Tray", models::Tray(skin, size)).GetObject();
        tray.SetActive(false);
        parts.gameManager->_environmentInfo.at(skin).Table.push_back(tray);
    }
}

SHorizontalLayoutGroup& AddRow(Object& canvas, std::string name, Vec2 offset) {
    Object& row = ui::Node(canvas, std::move(name), ui::At(ui::Center, offset, {RowWidth, SlotSize.y}));
    auto& group = row.Add<SHorizontalLayoutGroup>();
    group.moveDuration = 0.25f;
    group.MaxItemSizeX = SlotSize.x;
    group.SetSpacing(SlotSpacing);
    group.SetChildAlignment(Alignment::MiddleCenter);
    group.SetChildControl(1, false);
    return group;
}

void AddSlots(TableController& table, SmoothLayoutManager& layout, Object& container) {
    // Raised a little so that the slots do not share a plane with the container's origin.
    Object& canvas = container.AddChild("TableCanvas", Up * 0.04f);
    // Lays the canvas flat, so its vertical axis runs along the ground. The 6.4 given to the
    // reward row below is therefore a distance across the table, not a height.
    canvas.SetLocalEuler({90, 0, 0});
    canvas.SetLocalScale(RowScale);
    RectTransform::Of(canvas).SetSizeDelta({RowWidth, SlotSize.y});
    canvas.Add<Canvas>(CanvasSpace::World);

    layout.Group = AddRow(canvas, "Slots", {});
    layout.GroupRect = layout.Group->GetRect();
    layout.WorldCanvas = canvas;
    // Three quarters of the way from the middle to either end: 25.0357 * 3 / 8 is about 9.39 units
    // of the row.
    const float outermost = RowWidth * 3 / 8;
    layout.LeftPoint = canvas.AddChild("LeftPoint", Right * -outermost);
    layout.RightPoint = canvas.AddChild("RightPoint", Right * outermost);

    // BuildTable passes this row on to the NextItemHolder, and the step lesson takes it as its
    // table, so it must be set before either.
    table.sensorsParent = layout.Group->GetObject();
    for (int index = 0; index < MainSlots + ExtraSlots; ++index) {
        TableSensor& slot = AddSlot(*table.sensorsParent, fmt::format("Slot{}", index));
        // Slots 0 to 2 start active and serve as spawn points. Slots 3 and 4 join the list of
        // sensors alone and wait inactive.
        slot.GetObject().SetActive(index < MainSlots);
        table._allSensors.emplace_back(slot);
        if (index < MainSlots) table._figurSpawnPointsList.emplace_back(slot);
    }

    // Small cards between the tray and the board, clear of both.
    Object& rewards = AddRow(canvas, "RewardSlots", {0, 6.4f}).GetObject();
    rewards.SetLocalScale(0.46f);
    for (int index = 0; index < MainSlots; ++index) {
        table._rewardedSpawnPoints.emplace_back(AddSlot(rewards, fmt::format("RewardSlot{}", index)));
    }
}

NextItemHolder& AddHolder(GameSceneParts& parts) {
    Object& object = parts.table->AddChild("NextItemHolder", Right * HolderX);
    Object& stand = object.AddChild("Stand", {1.2f, 0, -0.6f});
    // Before that the table is centred on the screen, and the stand would be cut in half by its edge.
    stand.SetActive(LevelData::Level() >= FiguresSpawner::FirstDealtLevel);
    stand.Add<SlideFurther>();
    AddTrays(parts, stand, {3.7f, 4.2f});
    Object& sign = ui::WorldCanvas(stand, "Sign", {0, 0.6f, 3.3f}, {200, 60});
    ui::Text(sign, "Text", ui::Fill(), "NEXT", 56);

    auto& holder = object.Add<NextItemHolder>();
    // Shown at about half size, because the stand is far smaller than the row.
    holder.Holder = stand.AddChild("Holder", {0, 0, -0.3f});
    holder.Holder->SetLocalScale(0.52f);
    return holder;
}

/// The grey twin that lies over a reroll button and catches its taps.
ui::ButtonParts AddOffCover(ui::ButtonParts button) {
    ui::ButtonParts cover =
        ui::TextButton(button.object, button.object.name + "Off", ui::Fill(), "", {}, ui::Tone::Grey);
    // It takes no clicks of its own, yet lies where the tap lands, and the Refusal shakes the real
    // button in answer.
    cover.button.interactable = false;
    cover.object.Add<Refusal>().shaken = button.object;
    // First among the button's children, so the icons and the price are drawn over the grey face
    // instead of vanishing under it.
    cover.object.SetAsFirstSibling();
    cover.object.SetActive(false);
    return cover;
}

void AddRerollButtons(GameSceneParts& parts, TableController& table) {
    Object& canvas = ui::ScreenCanvas("Rerolls", ui::Order::Hud);
    auto& state = canvas.Add<RerollButtons>();
    state.buttons = ui::Node(canvas, "Buttons");
    state.buttons->Add<WideColumn>();
    const auto add = [&](std::string name, float x, ui::Tone tone) {
        auto button =
            ui::TextButton(*state.buttons, std::move(name), ui::At(ui::Bottom, {x, 375}, {270, 130}), "", {}, tone);
        ui::Icon(button.object, "Reroll", ui::At(ui::MiddleLeft, {60, 7}, {76, 76}), "icon_reroll");
        return button;
    };

    const ui::ButtonParts paid = add("Reroll", -375, ui::Tone::Orange);
    // Coin and price share this node, so they can be hidden as one and leave the reroll icon in
    // place.
    Object& price = ui::Node(paid.object, "PriceTag");
    ui::Icon(price, "Coin", ui::At(ui::MiddleLeft, {126, 7}, {46, 46}), "icon_coin");
    paid.button.OnClick.Add(&table, [&table] { table.RerollBtn(false); });
    const ui::ButtonParts paidOff = AddOffCover(paid);

    // The grey one keeps the place while the video reroll is not on offer.
    const ui::ButtonParts idle = add("VideoRerollIdle", 375, ui::Tone::Grey);
    idle.button.interactable = false;
    idle.object.Add<Refusal>().shaken = idle.object;
    // Made after the idle button, so it lies on top of it when both are active.
    const ui::ButtonParts video = add("VideoReroll", 375, ui::Tone::Purple);
    for (Object* button : {&idle.object, &video.object}) {
        ui::Icon(*button, "Video", ui::At(ui::MiddleRight, {-92, 7}, {88, 88}), "icon_video");
    }
    video.button.OnClick.Add(&table, [] { GamePlayPanelUI::Instance->GetFiguresWithRv(); });

    state.paid = paid.object;
    state.idle = idle.object;
    parts.rerollButton = paid.object;
    parts.rerollOff = state.paidOff = paidOff.object;
    // A starting label; it shows the initial price until something sets another.
    parts.rerollPrice =
        ui::Text(price, "Price", ui::Fill(150, 14, 20, 0), std::to_string(Constants::InitialPriceFigures));
    parts.videoRerollButton = state.video = video.object;
    parts.videoRerollOff = AddOffCover(video).object;
}

/// The first lessons name points of the world, so there the table stays where it is and only its tray is fitted.
void FitToBoard(GameSceneParts& parts) {
    // Levels 1 and 2 get the tray at 0.74, and the later ones before dealing begins get 0.84. The
    // container keeps its RowOffset in both cases and moves 2 units in depth.
    if (LevelData::Level() < FiguresSpawner::FirstDealtLevel) {
        parts.table->SetPosition(LessonTablePlace);
        parts.blocksContainer->SetLocalScale(LevelData::Level() < 3 ? SmallTrayScale : LessonTrayScale);
        parts.blocksContainer->SetLocalPosition({RowOffset, 0, LessonTrayShift});
        return;
    }
    auto& placer = parts.table->Add<TablePlacer>();
    placer.creationOrder = -2;
    // The table sensor has to be in the scene parts before BuildTable runs, or the placer is left
    // without one.
    placer.tableSensor = parts.tableSensor;
}

}  // namespace

void BuildTable(GameSceneParts& parts) {
    const TableTuning tuning = TableTuning::Load();
    // The chain is TableMount, Table, TableParent, BlocksContainer. The early lessons move the
    // table and scale the container, which leaves the next-figure stand, a child of the table, at
    // its own size.
    parts.tableMount = Object::Create("TableMount");
    Object& root = parts.tableMount->AddChild("Table");
    parts.table = root;
    parts.tableParent = root.AddChild("TableParent");
    parts.blocksContainer = parts.tableParent->AddChild("BlocksContainer", Right * RowOffset);
    // The row is scaled but the tray is not, so the scale is worked into its size: 25.0357 * 0.92
    // + 0.3 is about 23.33 wide. Centred on 2.37, its right end comes to about x = 14.04.
    AddTrays(parts, *parts.blocksContainer, Vec2(RowWidth, SlotSize.y) * RowScale + Vec2(0.3f, 0.7f));

    auto& table = root.Add<TableController>();
    table._figurePrefabList = FigureTemplates();
    table.level2BlockPArticle = AddSparkle(root, "NewBlockEffect", theme::Yellow, 8);
    // Sets table.sensorsParent, which the holder needs further down.
    AddSlots(table, root.Add<SmoothLayoutManager>(), *parts.blocksContainer);
    root.Add<UIImageLayoutConfigurer>();
    root.Add<TableScaler>();
    root.Add<DropCoinOnEnemyDeath>()._coinPrefab = CoinTemplate();

    auto& supply = root.Add<FiguresSpawner>();
    supply.LevelCalculator.Level2After = tuning.Level2After;
    supply.LevelCalculator.Level3After = tuning.Level3After;

    NextItemHolder& holder = AddHolder(parts);
    holder.Table = table.sensorsParent;
    holder.FigureCoinCost = tuning.FigureCoinCost;
    parts.nextItemHolder = holder.GetObject();

    // Comes after the containers exist, because it sets their final position and scale.
    FitToBoard(parts);
    AddRerollButtons(parts, table);
}

}  // namespace content
