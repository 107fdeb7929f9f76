#pragma once

#include "game/table/NextFigureLevelCalculator.h"
#include "services/Prelude.h"

namespace game {

class Figure;
class TableSensor;

/// The figure supply. It deals free figures from the level's pool into the main slots, and keeps the holder stocked
/// with a next figure, which it builds again after a wave so that the figure seems to have waited.
class FiguresSpawner : public Component {
public:
    static constexpr int FirstDealtLevel = 4;

    static inline Ref<FiguresSpawner> Instance;

    /// False on the levels whose first figures come from a lesson.
    static bool DealsAtStart();

    NextFigureLevelCalculator LevelCalculator;
    int CurrentIndex = 0;  ///< In the level's pool, of the next figure to deal.

    int LastSpawnedNext() const { return _lastSpawnedNext; }
    int LastSpawnedNextLevel() const { return _lastSpawnedNextLevel; }
    /// The next deal ends by building this next figure again.
    void SetLastSpawnedNext(int lastNextItemIndex, int lastNextItemLevel);

    /// Fills the empty main slots, then the holder.
    void SpawnFiguresPool();
    /// Builds the next figure at its level, without placing it. With `canLoad` it may repeat the last one.
    Ref<Figure> SpawnNextFigureInternal(bool canLoad);
    /// A figure of that template index into the first empty main slot, uncounted.
    void SpawnFigure(int index);

private:
    void OnCreate() override;
    void Start() override;
    void ClearTableWithDelay();
    void OnWaveEnd();
    void ClearAndSpawnFigures();
    void SpawnNextFigure(float delay);
    Routine Deal();
    void DealInto(Ref<TableSensor> slot);
    Routine SpawnNextFigureProcess(bool canLoad, float delayBeforeDisplaying);
    int NextFigureLevel(bool repeat);
    void FixFiguresIndex();

    int _lastSpawnedNext = 0;  ///< A pool index; a template index when the pool is empty.
    int _lastSpawnedNextLevel = 0;
    bool _saved = false;  ///< The last next figure is still owed to the player.
};

}  // namespace game
