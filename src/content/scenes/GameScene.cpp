#include "content/scenes/GameScene.h"

#include "content/scenes/GameSceneParts.h"

namespace content {

void BuildGameScene() {
    GameSceneParts parts;
    BuildFlow(parts);
    BuildVariants(parts);
    BuildCameras(parts);

    // The ground and what stands on it
    BuildBoard(parts);
    BuildPaths(parts);

    // What walks
    BuildBattle(parts);
    BuildSheetImport(parts);

    // What shoots
    BuildTowers(parts);
    BuildEffects(parts);
    BuildTowerChoice(parts);

    // What the player builds with
    BuildFigureInput(parts);
    BuildTable(parts);
    BuildBoosters(parts);

    // The interface
    BuildHud(parts);
    BuildSettings(parts);
    BuildWinPanel(parts);
    BuildLosePanels(parts);
    BuildViews(parts);
    BuildScreenLayouts(parts);
    BuildQaTools(parts);

    // The stored level
    BuildSaving(parts);

    // The lessons
    BuildTutorial(parts);
    BuildFirstLessons(parts);
    BuildLaterLessons(parts);
    BuildStepLesson(parts);

    // Sound, haptics and videos
    BuildServices(parts);
}

}  // namespace content
