#pragma once

#include "services/Prelude.h"

namespace engine {
class CameraBrain;
}

namespace services {
class ManualTestSwitcher;
}

namespace game {
class Booster;
class Difficulty;
class EnemySpawner;
class GameManager;
class GamePlayPanelUI;
class TutorialManager;
}  // namespace game

namespace content {

/// The few objects that the areas of the game scene share while it is being built.
struct GameSceneParts {
    /// Its `_environmentInfo` has six entries from the start, for the board and the table to fill.
    Ref<GameManager> gameManager;
    Ref<EnemySpawner> spawner;
    Ref<Object> castle;  ///< Stands on the first of its four cells.
    Ref<Difficulty> difficulty;
    Ref<GamePlayPanelUI> hud;
    Ref<Object> topBar;
    Ref<Object> battleButton;
    Ref<Button> settingsButton;
    Ref<TutorialManager> tutorial;
    Ref<Camera> camera;
    Ref<CameraBrain> cameraBrain;
    Ref<ManualTestSwitcher> testSwitcher;

    Ref<Object> dragSensor;   ///< The sheet that a dragged figure moves over.
    Ref<Object> tableSensor;  ///< Its part that belongs to the table.
    Ref<Object> sideTable;    ///< The table's part right of the board, in a wide window.
    Ref<Object> tableMount;   ///< The parent of `table`; it stays in place until a wide window moves the table.
    Ref<Object> table;
    Ref<Object> tableParent;      ///< Slides out for a wave; at local x = 0 before it.
    Ref<Object> blocksContainer;  ///< The tray and its slots, below `tableParent`.
    Ref<Object> nextItemHolder;   ///< A child of `table`, at local x = -13.62.
    Ref<Object> rerollButton;
    Ref<Object> rerollOff;
    Ref<Label> rerollPrice;
    Ref<Object> videoRerollButton;
    Ref<Object> videoRerollOff;
    std::array<Ref<Booster>, 4> boosters;  ///< By `BoosterType`.
};

// One builder to an area, each in a file of its own, in the order in which they run.

void BuildFlow(GameSceneParts& parts);
void BuildVariants(GameSceneParts& parts);

void BuildCameras(GameSceneParts& parts);

void BuildBoard(GameSceneParts& parts);

void BuildPaths(GameSceneParts& parts);

void BuildBattle(GameSceneParts& parts);
void BuildSheetImport(GameSceneParts& parts);

void BuildTowers(GameSceneParts& parts);
void BuildEffects(GameSceneParts& parts);
void BuildTowerChoice(GameSceneParts& parts);

void BuildFigureInput(GameSceneParts& parts);
void BuildTable(GameSceneParts& parts);
void BuildBoosters(GameSceneParts& parts);

void BuildHud(GameSceneParts& parts);
void BuildSettings(GameSceneParts& parts);
void BuildWinPanel(GameSceneParts& parts);
void BuildLosePanels(GameSceneParts& parts);
void BuildViews(GameSceneParts& parts);
/// After everything that adds to the top bar.
void BuildScreenLayouts(GameSceneParts& parts);

void BuildSaving(GameSceneParts& parts);
void BuildTutorial(GameSceneParts& parts);
void BuildFirstLessons(GameSceneParts& parts);
void BuildLaterLessons(GameSceneParts& parts);
void BuildStepLesson(GameSceneParts& parts);
void BuildQaTools(GameSceneParts& parts);

void BuildServices(GameSceneParts& parts);

}  // namespace content
