#pragma once

#include <span>

#include "game/save/Saving.h"

namespace game {

class BrickFigure;
class Figure;
class TableSensor;

/// Turns the figures and obstacles of the scene into stored data, and stored data that has passed `CheckSaving` back
/// into them. One object serves one restore.
class SavedBoard {
public:
    /// The figures of the table's slots, the main ones first and the reward ones last, each in the place of its slot.
    /// One lifted out of its slot is the table's, with its lock, until it lands on the board.
    static std::vector<Ref<Figure>> TableFigures();
    /// The figures on the board, but for those of `table`. One lifted from the board, by the finger or by a turn that
    /// does not fit, is there, on its last place, until it lands.
    static std::vector<FigureData> GatherFigures(std::span<const Ref<Figure>> table);
    static std::vector<FigureData> GatherTableFigures(std::span<const Ref<Figure>> table);
    static std::vector<Vec2i> GatherRemovedObstacles();
    /// For the log: "ID: level, ...".
    static std::string Describe(const std::vector<FigureData>& figures);

    static void RemoveObstacles(const std::vector<Vec2i>& cells);
    void LoadFigures(const std::vector<FigureData>& figures);
    void LoadTableFigures(const std::vector<FigureData>& figures);
    /// Opens the choice of a tower again if the record was written before it was made.
    void AskForMissingTower() const;

private:
    void LoadFigure(const FigureData& data);
    /// Gives the figure just put into the slot the level and the lock that it had.
    void SeatTableFigure(TableSensor& slot, const FigureData& data);
    void LoadLevelAndTower(Figure& figure, const FigureData& data);

    Ref<Figure> _withoutTower;
    Ref<BrickFigure> _bareBrick;
};

}  // namespace game
