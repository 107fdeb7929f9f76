/*
 * Declares the static events and a thin `Fire` method for each, which passes its arguments on to
 * `Invoke`. Each event enlists itself when it is constructed, which lets `Initialize` clear them
 * all without naming them. Listeners must therefore be added after `Initialize` has run in the
 * current scene. Because dispatch is nested, a listener that fires another event has that event's
 * listeners run before its own next line.
 */
#pragma once

#include "services/Prelude.h"
#include "services/bridge/EventsProxy.h"

namespace game {

/// The game's event bus. Dispatch is synchronous and nested; every load of the game scene drops all listeners.
///
///     EventsManager::OnWaveEnd.Add(this, &Lantern::Rearm);
///     EventsManager::FireOnWaveEnd();
class EventsManager {
    /// An event that `Initialize` knows about.
    template <class... Args>
    struct BusEvent : Event<Args...> {
        // Enlisting is never undone, so a `BusEvent` must live as long as the program, as the
        // static members below do.
        BusEvent() {
            // The lambda captures nothing, so it converts to a plain function pointer. It casts
            // back to the very type whose address was handed over as `void*`.
            Enlist(this, [](void* event) { static_cast<BusEvent*>(event)->Clear(); });
        }
    };

    // Takes an untyped pointer with its matching clearer, since events with different arguments
    // share no common type that one list could hold.
    static void Enlist(void* event, void (*clear)(void*));

public:
    /// Drops every listener of every event.
    static void Initialize();
    /// What the shared services may reach by name.
    static EventsProxy::Members NamedMembers();

    // Fired before `GameManager` looks for a stored level, so listeners can't yet tell whether one
    // will be resumed.
    static inline BusEvent<> OnGameStart;  ///< The board is built and everything prepares.
    // The loss records are measured again here, so they describe the wave that is beginning.
    static inline BusEvent<> OnWaveStart;
    // The current wave has already moved on by now: after wave 3 is cleared, `CurrrentWave` gives
    // 4.
    static inline BusEvent<> OnWaveEnd;  ///< A wave other than the last was cleared.
    static inline BusEvent<> OnWin;      ///< 1.5 s after `OnWinImmediate`.
    // Not final, because a revive may follow. The records are saved and the level is marked as
    // lost, but no failure is reported yet.
    static inline BusEvent<> OnLose;
    // The loss is accepted: the failure is reported and the scene reloads within this dispatch.
    static inline BusEvent<> OnLoseTryAgainBtn;
    // Once the game has started, each firing stores the balance and the coins spent for a later
    // abandon report.
    static inline BusEvent<> OnMonayChange;  ///< The coin balance changed.
    static inline BusEvent<> OnGameResume;
    static inline BusEvent<> OnGamePause;
    // The shared services fire this through the name "FireOnGameSpeedChange", which lacks the
    // final s of the event.
    static inline BusEvent<> OnGameSpeedChanges;  ///< Read `TimeManager::Time` again.
    static inline BusEvent<> OnSpawnFigure;
    static inline BusEvent<> OnTableChange;
    static inline BusEvent<> OnFigureChangeOnGrid;
    static inline BusEvent<> On3x3;        ///< Bricks filled a 3 x 3 square.
    static inline BusEvent<> OnGetDamage;  ///< The castle lost hearts.
    // `GameManager` answers with the check for figures on special cells.
    static inline BusEvent<> OnAddFigureToGrid;
    static inline BusEvent<> OnAddFigureToTable;
    static inline BusEvent<> OnFigureLevelUp;
    static inline BusEvent<> OnFigureRotate;
    static inline BusEvent<> OnFigureDragStart;
    // Takes back the mark that `OnLose` set, so `IsLost` is false again.
    static inline BusEvent<> OnReviveBtn;  ///< A revive was granted.
    static inline BusEvent<> OnReviveStarted;
    static inline BusEvent<> OnRevivePanel;
    // Fired after the cell is freed but before the new path is sought, so listeners still see the
    // old path.
    static inline BusEvent<> OnUseHammer;
    static inline BusEvent<> UpdateBtnStates;
    static inline BusEvent<> OnWinImmediate;  ///< The last wave was cleared.
    // Fired by `GameManager::Restart` alone, after the abandon report and just before the reload.
    // `TryAgain` and `RestartLevel` do not fire it.
    static inline BusEvent<> OnLevelRestart;
    static inline BusEvent<> OnGetRVReroll;
    static inline BusEvent<> OnRerolled;
    // Also reported to analytics as a used power-up, as are `OnFreezeBoost` and
    // `OnLevel2CanonBooster`.
    static inline BusEvent<> OnCannonBoost;
    static inline BusEvent<> OnStopCannonBoost;
    static inline BusEvent<> OnFreezeBoost;
    static inline BusEvent<> OnStopFreezeBoost;
    static inline BusEvent<> OnLevel2CanonBooster;
    // The loss records are taken again after each drag, as the board may have changed.
    static inline BusEvent<> OnFigureDragEnd;
    static inline BusEvent<> OnSpeedX2Obtained;
    static inline BusEvent<> OnX2Rewards;
    static inline BusEvent<> OnBoosterIncreased;
    static inline BusEvent<> OnGetFreeFigure;
    // One of two events that the shared services can reach by name; the other is `OnWin`.
    static inline BusEvent<> OnDebuggableEnabled;
    static inline BusEvent<> OnGetRVBlock;
    static inline BusEvent<> OnGetBlock;
    static inline BusEvent<> OnBoughtFigure;
    static inline BusEvent<> OnFigureRotateInGrid;
    static inline BusEvent<> OnLevel5Cannon;
    static inline BusEvent<bool> OnPathChange;  ///< False while an entrance has no route.
    static inline BusEvent<Vec2i> OnTutorialStart;
    // Carries the position, a count and the coin amount. The two integers are easy to swap, since
    // the compiler can't tell them apart.
    static inline BusEvent<Vec3, int, int> OnEnemyDeath;
    // Carries the position, the coin, the amount and the reward's name, in that order, as does
    // `OnWaveEndGiveCoins`.
    static inline BusEvent<Vec3, int, int, std::string> OnTableClear;
    static inline BusEvent<Vec3, int, int, std::string> OnWaveEndGiveCoins;
    // Carries the position and the path index.
    static inline BusEvent<Vec3, int> OnEnemyDeadInPath;
    // For a resumed level this takes the place of the fresh start: `GameManager` waits for it
    // before it invokes `OnGameStarted`.
    static inline BusEvent<int> OnWaveLoaded;  ///< A stored level was resumed at this wave.
    // The number passed along is a delay.
    static inline BusEvent<float> OnNextItemMoved;
    static inline BusEvent<> OnNextItemStartedMovement;

    static void FireOnGameStart() { OnGameStart.Invoke(); }
    static void FireOnWaveStart() { OnWaveStart.Invoke(); }
    static void FireOnWaveEnd() { OnWaveEnd.Invoke(); }
    static void FireOnWin() { OnWin.Invoke(); }
    static void FireOnLose() { OnLose.Invoke(); }
    static void FireOnLoseTryAgainBtn() { OnLoseTryAgainBtn.Invoke(); }
    static void FireOnMonayChange() { OnMonayChange.Invoke(); }
    // This method and the ones for pause, speed change and debugging are handed out by
    // `NamedMembers`, so their signatures must stay free of arguments.
    static void FireOnGameResume() { OnGameResume.Invoke(); }
    static void FireOnGamePause() { OnGamePause.Invoke(); }
    static void FireOnGameSpeedChange() { OnGameSpeedChanges.Invoke(); }
    static void FireOnSpawnFigure() { OnSpawnFigure.Invoke(); }
    static void FireOnTableChange() { OnTableChange.Invoke(); }
    static void FireOnFigureChangeOnGrid() { OnFigureChangeOnGrid.Invoke(); }
    static void FireOn3x3() { On3x3.Invoke(); }
    static void FireOnGetDamage() { OnGetDamage.Invoke(); }
    static void FireOnAddFigureToGrid() { OnAddFigureToGrid.Invoke(); }
    static void FireOnAddFigureToTable() { OnAddFigureToTable.Invoke(); }
    static void FireOnFigureLevelUp() { OnFigureLevelUp.Invoke(); }
    static void FireonFigureRotate() { OnFigureRotate.Invoke(); }
    static void FireOnFigureDragStrart() { OnFigureDragStart.Invoke(); }
    static void FireOnReviveBtn() { OnReviveBtn.Invoke(); }
    static void FireOnReviveStarted() { OnReviveStarted.Invoke(); }
    static void FireOnRevivePanel() { OnRevivePanel.Invoke(); }
    static void FireOnUseHammer() { OnUseHammer.Invoke(); }
    static void FireUpdateBtnStates() { UpdateBtnStates.Invoke(); }
    static void FireOnWinImmediate() { OnWinImmediate.Invoke(); }
    static void FireOnLevelRestart() { OnLevelRestart.Invoke(); }
    static void FireOnGetRVReroll() { OnGetRVReroll.Invoke(); }
    static void FireOnRerolled() { OnRerolled.Invoke(); }
    static void FireOnCannonBoost() { OnCannonBoost.Invoke(); }
    static void FireOnStopCannonBoost() { OnStopCannonBoost.Invoke(); }
    static void FireOnFreezeBoost() { OnFreezeBoost.Invoke(); }
    static void FireOnStopFreezeBoost() { OnStopFreezeBoost.Invoke(); }
    static void FireOnLevel2CanonBooster() { OnLevel2CanonBooster.Invoke(); }
    static void FireOnFigureDragEnd() { OnFigureDragEnd.Invoke(); }
    static void FireOnSpeedX2Obtained() { OnSpeedX2Obtained.Invoke(); }
    static void FireOnX2Rewards() { OnX2Rewards.Invoke(); }
    static void FireOnBoosterIncreased() { OnBoosterIncreased.Invoke(); }
    static void FireOnGetFreeFigure() { OnGetFreeFigure.Invoke(); }
    static void FireOnDebuggableEnabled() { OnDebuggableEnabled.Invoke(); }
    static void FireOnGetRVBlock() { OnGetRVBlock.Invoke(); }
    static void FireOnGetBlock() { OnGetBlock.Invoke(); }
    static void FireOnBoughtFigure() { OnBoughtFigure.Invoke(); }
    static void FireOnFigureRotateInGrid() { OnFigureRotateInGrid.Invoke(); }
    static void FireOnLevel5Cannon() { OnLevel5Cannon.Invoke(); }
    static void FireOnPathChange(bool path) { OnPathChange.Invoke(path); }
    static void FireOnTutorialStart(Vec2i tutorialStep) { OnTutorialStart.Invoke(tutorialStep); }
    static void FireOnEnemyDeath(Vec3 pos, int count, int coinAmount) { OnEnemyDeath.Invoke(pos, count, coinAmount); }
    // The name is taken by reference, while the event's own signature holds a `std::string` by
    // value.
    static void FireOnTableClear(Vec3 pos, int coin, int amount, const std::string& rewardName) {
        OnTableClear.Invoke(pos, coin, amount, rewardName);
    }
    static void FireOnWaveEndGiveCoins(Vec3 pos, int coin, int amount, const std::string& rewardName) {
        OnWaveEndGiveCoins.Invoke(pos, coin, amount, rewardName);
    }
    static void FireOnEnemyDeadInPath(Vec3 position, int pathIndex) { OnEnemyDeadInPath.Invoke(position, pathIndex); }
    static void FireOnWaveLoaded(int wave) { OnWaveLoaded.Invoke(wave); }
    static void FireOnNextItemMoved(float delay) { OnNextItemMoved.Invoke(delay); }
    static void FireOnNextItemStartedMovement() { OnNextItemStartedMovement.Invoke(); }
};

}  // namespace game
