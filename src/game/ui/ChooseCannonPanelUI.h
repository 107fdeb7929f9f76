#pragma once

#include "game/ui/UIPanel.h"

namespace game {

class BrickFigure;
class Figure;
class Mortar;
class TeslaModule;

/// The choice of a tower for a figure that has reached level 5 and lost its main cannon.
class ChooseCannonPanelUI : public UIPanel {
public:
    static inline Ref<ChooseCannonPanelUI> Instance;

    Template<Mortar> _mortar;
    Template<TeslaModule> Tesla;

    /// Names the place of the next tower, and does nothing else.
    void SpawnNewCannon(Ref<game::Figure> figure, Ref<BrickFigure> brick);
    /// The game clock stands still until the choice is made.
    void Open() override;
    void Close() override;
    void SelectedMorter() { SpawnMortar(); }
    void SelectedTeslaTower() { SpawnZapTower(); }
    void SpawnMortar();
    void SpawnZapTower();

private:
    void OnCreate() override;

    Ref<game::Figure> Figure;
    Ref<BrickFigure> Brick;
};

}  // namespace game
