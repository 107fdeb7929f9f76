#pragma once

#include "services/Prelude.h"

namespace game {
class Figure;
class TableSensor;
}  // namespace game

namespace game::VersionB {

/// Makes room in the table's row for a figure that is dragged over it: opens a free slot for a figure from the board,
/// and moves the slot of a figure from the table along with it. Owned by its figure.
class FigureTableDetector {
public:
    explicit FigureTableDetector(Ref<Figure> figure) : _figure(figure) {}

    void Dragging();
    /// Closes and forgets the slot that was opened.
    void HideDetected();
    /// Opens the found slot under the figure, and returns its place in the row.
    int EnableSensor();
    static void RemoveDelayFromAllSensors();

private:
    void OpenFreeSlot();
    void FollowWithFoundSlot();
    void CloseFoundSlot();

    Ref<Figure> _figure;
    Ref<TableSensor> _foundSensor;
};

}  // namespace game::VersionB
