#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {

class Figure;
class TableSensor;

/// The table of offered figures beside the board. It knows the slots, seats figures in them and takes them out,
/// merges and sells figures there, and runs the rerolls. Dealing after a wave is `FiguresSpawner`'s job.
class TableController : public Component {
public:
    using Slots = std::vector<Ref<TableSensor>>;
    using Figures = std::vector<Ref<Figure>>;

    enum class RewardedClearTarget { None, Rewarded, Default };

    static inline Ref<TableController> Instance;
    /// The table takes no figure beyond this many, extra slots included.
    static constexpr int MostFigures = 4;
    /// Coins that the next paid reroll costs.
    static inline int FiguresPrices = 100;

    Slots _figurSpawnPointsList;                      ///< The main slots, in the order that a deal fills them.
    Slots _rewardedSpawnPoints;                       ///< One for each main slot; not among `_allSensors`.
    Slots _allSensors;                                ///< The main slots, then the extra ones.
    std::vector<Template<Figure>> _figurePrefabList;  ///< By figure ID - 1.
    Ref<Object> level2BlockPArticle;
    Ref<Object> sensorsParent;

    int ContainerIndex = 0;  ///< The level's figure container that the next reroll deals from.
    bool CanMerge = true;
    float DistanceOfTableSensors = 0;  ///< World units between the first two slots.
    Callback<int> OnMoneySpent;

    // Queries

    const std::vector<Template<Figure>>& FigurePrefabList() const { return _figurePrefabList; }
    const Slots& AllSensors() const { return _allSensors; }
    const Slots& FigureSpawnPointsList() const { return _figurSpawnPointsList; }
    const Slots& RewardedSpawnPoints() const { return _rewardedSpawnPoints; }
    /// The active ones of `AllSensors`, empty or not.
    Slots OpenSensors() const;
    bool IsAnyFigureInHand() const;
    /// Never below level 3.
    bool CanRotate() const;
    void SetCanRotate(bool canRotate) { _canRotate = canRotate; }
    /// False while a lesson asks the player to use the figures that it has put on the table, which a reroll would
    /// throw away.
    bool CanReroll() const { return _canReroll; }
    void SetCanReroll(bool canReroll) { _canReroll = canReroll; }
    bool IsSpawnPointEmpty(int index) const;
    /// The figure last put into that slot of `AllSensors`, even if it has left.
    Ref<Figure> GetFigureIndex(int index) const;
    /// The figures last put into the main slots, even those that have left.
    Figures GetFigures() const;
    /// The unlocked figures that sit in open slots.
    Figures GetFiguresOnTable() const;
    /// Open slots that hold a figure.
    int GetActiveSensorsCount() const;
    RewardedClearTarget GetRewardedStatus() const;

    void DisableEnableTableSensor(int index, bool enable);
    /// Only reports the coins: they have been taken already.
    void SpendCoins(int amount) { OnMoneySpent.Invoke(amount); }
    void CalculateDistanceOfTableSensors();

    // Seating figures

    /// The first empty main slot, or none.
    static Ref<TableSensor> TryGetFigureSpawnPoint();
    /// The slot for a figure that comes to the table, or none: the nearest empty one, an open one if possible.
    static Ref<TableSensor> TryGetFigureSpawnPoint(Ref<Figure> figure);
    static bool AnySpace();
    /// The figure ends up merged, in a slot, or back on the board.
    static void AddFigure(Ref<Figure> figure, bool tryToMerge, bool isLevel2Block);
    static void AddFigure(Ref<Figure> figure, Ref<TableSensor> tablePoint, bool isLevel2Block);
    static void RemoveFigure(Ref<Figure> figure);
    static float GetFigureScale(Ref<const Figure> figure);

    /// Opens the slot and builds a figure on it, too small to see until it is seated.
    static Ref<Figure> CreateFigure(const Template<Figure>& figureTemplate, Ref<TableSensor> slot);
    /// Into the first empty main slot. `id` is a template index.
    void SpawnFigure(int id, bool lvl2);
    /// Into this slot; a closed one opens at the right end of the row.
    void SpawnFigure(int id, bool lvl2, Ref<TableSensor> slot);
    /// Into that reward slot, as the rewarded reroll deals it, so that the next wave start takes it away unpaid.
    void SpawnRewardedFigure(int id, int rewardSlot);
    /// Whether there is a template for this figure ID.
    static bool HasFigureID(int id);
    /// `id` is a figure ID. None for an unknown one.
    static Ref<Figure> SpawnFigureForLoading(int id);
    static void SpawnFigureForTutorialOnTable();

    // Merging, clearing and selling

    /// True when the figure was merged away, or handed to a video that will merge it.
    static bool TryToMerge(Ref<Figure> figure);
    void ClearTable();
    /// Sells what lies in the reward slots.
    void ClearRewardedTable();

    // Rerolls

    void RerollBtn(bool withRv);
    /// Replaces the table's figures, for coins or (`withRv`) for a video that has been watched.
    void BuyFigures(bool withRv);
    /// Plays a video, then adds three figures.
    void SpawnFiguresRewarded2();
    void SpawnFiguresReroll2();
    /// The slot that the new-block booster would fill, or none.
    Ref<TableSensor> SlotForNewBlock() const;
    /// The first empty slot, open ones first, that no figure in the finger will come back to.
    Ref<TableSensor> FirstFreeSlot() const;
    /// The new-block booster's level-2 figure.
    void SpawnFiguresFree(bool isTutorial);
    /// Raises the slot's figure to level 2 or 3 and locks it behind a video.
    void FigureWithRv(int levelFigure, Ref<TableSensor> table);
    static void ResetFreeRerollLimit();
    static int FreeRerollCount();

private:
    void OnCreate() override;
    void Seat(Ref<Figure> figure, Ref<TableSensor> slot, bool isLevel2Block);
    static void OpenAtRowEnd(Ref<TableSensor> slot);

    Routine DealReroll();
    const Template<Figure>& RerollTemplate(int dealt) const;
    /// 2 or 3 when this reroll offers a copy of a board figure, else 0.
    int OfferedCopyLevel() const;
    Routine DealRewarded();
    Routine DealNewBlock(bool isTutorial);

    RoutineHandle _rerollDeal;
    int _rerollBtnCount = 0;
    bool _isBuyBtn = false;  ///< Clears sell nothing while it is set.
    bool _canRotate = true;
    bool _canReroll = true;
    bool _newBlockPending = false;
};

}  // namespace game
