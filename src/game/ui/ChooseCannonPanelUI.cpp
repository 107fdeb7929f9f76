/*
 * Remembers a figure and brick, then builds the chosen tower and installs it there as the figure's
 * module. SpawnNewCannon must come before either spawn method, since both use the stored pair.
 */
#include "game/ui/ChooseCannonPanelUI.h"

#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/towers/Mortar.h"
#include "game/towers/TeslaModule.h"
#include "services/time/TimeManager.h"

namespace game {

void ChooseCannonPanelUI::OnCreate() {
    Instance = this;
    EventsManager::OnLevel5Cannon.Add(this, &ChooseCannonPanelUI::Open);
}

void ChooseCannonPanelUI::Open() {
    UIPanel::Open();
    // Paired with the Resume in Close, so the panel has to be left through Close for time to run
    // again.
    TimeManager::Pause();
}

void ChooseCannonPanelUI::Close() {
    UIPanel::Close();
    TimeManager::Resume();
}

void ChooseCannonPanelUI::SpawnNewCannon(Ref<game::Figure> figure, Ref<BrickFigure> brick) {
    Figure = figure;
    Brick = brick;
}

void ChooseCannonPanelUI::SpawnMortar() {
    const Ref<Mortar> mortar = _mortar.Instantiate();
    // The mortar learns its figure and brick before it becomes the module.
    mortar->Initialize(Figure, Brick);
    Figure->SetModule(mortar, Brick);
}

void ChooseCannonPanelUI::SpawnZapTower() {
    Figure->SetModule(Tesla.Instantiate({.parent = Brick->GetObject()}), Brick);
}

}  // namespace game
