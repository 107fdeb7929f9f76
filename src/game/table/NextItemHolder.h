#pragma once

#include <map>
#include <vector>

#include "services/Prelude.h"

namespace game {

class Figure;
class TableSensor;

/// Shows the figure that joins the table next, and moves it into the first slot, locked, when there is room.
/// It also keeps the coin prices of locked figures: every third fresh price doubles the cost, and prices that were
/// not paid are handed out again after the wave.
class NextItemHolder : public Component {
public:
    /// The `delay` for a figure that is unlocked by its drop, so that the lock is gone before the figures shift.
    static constexpr float UnlockDelay = 0.28f;

    static inline Ref<NextItemHolder> Instance;

    Ref<Object> Table;   ///< The slots' parent.
    Ref<Object> Holder;  ///< Where the held figure sits.
    int FigureCoinCost = 0;

    /// Seconds to wait before the next reaction to a placement, once.
    float delay = 0;
    /// The next fresh price.
    int CurrentCost = 0;

    void PutInHolder(Ref<Figure> figure);
    void ClearHolder();
    bool IsCurrentFigure(Ref<const Figure> figure) const;
    Ref<Figure> HeldFigure() const { return _figure; }
    void TryMoveFigure();
    /// Hides the open slots that are empty.
    static void FindAndDisableActive();

    int GetPrice() const;
    void AllocatePrice(int current);
    void ReleasePrice(int price);
    /// Counts a price as handed out and unpaid again, as it was before the level was left. It is not a fresh one.
    void ReclaimPrice(int price) { _currentPrices.push_back(price); }
    /// Every fresh price handed out.
    const std::vector<int>& UsedCosts() const { return _usedCostCounts; }
    /// The prices carried over from before the wave.
    const std::vector<int>& CurrentCosts() const { return _nextPrices; }
    void SetUsedCosts(const std::vector<int>& dataUsedCosts);
    void SetCurrentCosts(const std::vector<int>& currentCosts);

private:
    void OnCreate() override;
    void Start() override;
    void PrepareCosts();
    Routine DecideMoveLater();
    void DecideMove();
    /// True when anything moved.
    bool ShiftFigures();
    void ReCreateDictionary();
    bool HasUsedUnusedFigure() const;
    void MoveFigureToTableSensor(Ref<TableSensor> slot, float startDelay, Ref<Figure> figure);
    void MoveFigure(Ref<TableSensor> slot, float delayBeforeMove);
    void Land(Ref<Figure> figure, Ref<TableSensor> slot);

    Ref<Figure> _figure;
    bool _handingOver = false;
    std::map<Ref<Figure>, bool> _isUnused;  ///< The table's figures when the holder last acted.
    std::vector<int> _usedCostCounts;
    std::vector<int> _currentPrices;  ///< Handed out in this preparation phase and not paid.
    std::vector<int> _nextPrices;
};

}  // namespace game
