/*
 * Leads from the first wave to the second free reroll. Control passes mostly through events: the
 * start of the wave ends step 10, its end makes the lesson wait for new figures, and their arrival
 * opens step 9. There each of the three figures unlocks the next slot once it has been placed, and
 * an empty table leads on to step 14. Handlers that serve one event take themselves off it, so
 * that later waves and deals do not run them again.
 */
#include "engine/ui/Button.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/table/TableController.h"
#include "game/tutorial/steps/Tutorial1.h"
#include "game/ui/GamePlayPanelUI.h"

namespace game::Tutorial::Scripts {

void Tutorial1::ToStep10() {
    for (const Ref<Figure>& figure : TableController::Instance->GetFiguresOnTable()) figure->DisableColliders();
    HandTap(BattleHandPoint->Position());
    ShowText(9);
    EventsManager::OnWaveStart.Add(this, &Tutorial1::Step10Completed);
    // A quick finger may have answered the step already.
    After(_delayTime, Clock::Engine, [this] {
        // Text 9 doubles as the flag for an unanswered step. `Step10Completed` hides it and ends
        // the focus, so a focus started after that would stay on.
        if (TutorialTexts.at(9)->IsActiveSelf()) Focus(4);
    });
}

void Tutorial1::Step10Completed() {
    EventsManager::OnWaveStart.Remove(this, &Tutorial1::Step10Completed);
    GamePlayPanelUI::Instance->CantHandleBattleBtnOff();
    DisableHandAndAnimation();
    EventsManager::OnWaveEnd.Add(this, &Tutorial1::ToStep11);
    EndFocus();
    ShowText(9, false);
}

// Leads to step 9, not to step 11. The slots are read only after `OnSpawnFigure`, because the
// set-up needs the new figures on the table.
void Tutorial1::ToStep11() {
    EventsManager::OnWaveEnd.Remove(this, &Tutorial1::ToStep11);
    EventsManager::OnSpawnFigure.Add(this, &Tutorial1::SpawnedFiguresAfterWave);
}

void Tutorial1::SpawnedFiguresAfterWave() {
    EventsManager::OnSpawnFigure.Remove(this, &Tutorial1::SpawnedFiguresAfterWave);
    // `_figure2` must be the twin still at level 1, which `DisableStep12` sees to. It is the
    // partner for the figure in slot 0.
    if (!Require({GetTableFigure(0), GetTableFigure(1), GetTableFigure(2), _figure2})) return;
    EventsManager::OnAddFigureToGrid.Add(this, &Tutorial1::CheckStep9Completion);
    EventsManager::OnFigureLevelUp.Add(this, &Tutorial1::CheckStep9Completion);
    ConfigureFigures1();
    MarkForMerge(*_figure2);
    DisableFiguresExcept(0);
    ShowText(8);
}

void Tutorial1::ConfigureFigures1() {
    const auto follow = [this](int slot, Vec2i place, Action onDragStarted, Action onPlaced) {
        const Ref<Figure> figure = GetTableFigure(slot);
        figure->OnDragStarted.Add(this, onDragStarted);
        figure->OnPlacedToTable.Add(this, onPlaced);
        figure->OnGrid.Add(this, onPlaced);
        figure->EnablePreSet(place, {0});
        return figure;
    };
    _dragFigure1 = follow(0, _secondFigurePlace, &Tutorial1::StartedDragging_Item_1, &Tutorial1::Placed_Item_1);
    // The first figure is meant to merge into `_figure2` and may be gone afterwards, so the
    // upgrade of `_figure2` reports the placing as well.
    _figure2->OnUpgraded.Add(this, &Tutorial1::Placed_Item_1);
    _dragFigure2 = follow(1, _fifthFigurePlace, &Tutorial1::StartedDragging_Item_2, &Tutorial1::Placed_Item_2);
    _dragFigure3 = follow(2, _sixthFigurePlace, &Tutorial1::StartedDragging_Item_3, &Tutorial1::Placed_Item_3);
    _onStep9Completed = [this] { ReleaseRefill(); };
}

void Tutorial1::ReleaseRefill() {
    ShowText(8, false);
    // The order matters: the first call shows area 5, the second swaps it for area 6 and the third
    // hides that, which leaves both hidden.
    Placed_Item_1();
    Placed_Item_2();
    Placed_Item_3();
    for (const Ref<Figure>& figure : {_dragFigure1, _dragFigure2, _dragFigure3}) {
        // The first figure has usually merged away by now. `_figure2` needs no such test below, as
        // `CheckStep9Completion` has just required it.
        if (!figure) continue;
        figure->DisablePreSet();
        for (Callback<>* callback : {&figure->OnDragStarted, &figure->OnPlacedToTable, &figure->OnGrid}) {
            callback->RemoveOwner(this);
        }
    }
    _figure2->OnUpgraded.RemoveOwner(this);
}

void Tutorial1::Placed_Item_1() {
    After(_delayTime, Clock::Unscaled, [this] {
        // This also runs when the figure is put back on the table, so it is the level of
        // `_figure2` that proves the merge. Until then slot 1 stays shut.
        if (!Require({_figure2}) || _figure2->LEVEL != 2) return;
        Unmark(_figure2);
        ChangeTableItemCollider(1, true);
        ShowArea5->SetActive(true);
    });
}

void Tutorial1::Placed_Item_2() {
    After(_delayTime, Clock::Unscaled, [this] {
        // A figure put back on the table has not been placed, and slot 2 stays shut.
        if (!Require({_dragFigure2}) || _dragFigure2->IsOnTable) return;
        _dragFigure2->DisableColliders();
        ChangeTableItemCollider(2, true);
        ShowArea5->SetActive(false);
        ShowArea6->SetActive(true);
    });
}

void Tutorial1::Placed_Item_3() {
    After(_delayTime, Clock::Unscaled, [this] {
        if (!Require({_dragFigure3}) || _dragFigure3->IsOnTable) return;
        _dragFigure3->DisableColliders();
        ShowArea6->SetActive(false);
    });
}

void Tutorial1::CheckStep9Completion() {
    CheckSoon([this] {
        if (!Require({_figure2, _dragFigure2, _dragFigure3})) return;
        // The first of the refill may only go by merging into its marked partner.
        if (_figure2->LEVEL == 1 && !Require({_dragFigure1})) return;
        // A table with a figure left on it, or a closed route, keeps the listeners in place, and
        // the next drop or level-up tests again.
        if (!IsTableEmpty()) return;
        ListenToFigures(&Tutorial1::CheckStep9Completion, false);
        if (_onStep9Completed) _onStep9Completed();
        ToStep14();
    });
}

void Tutorial1::ToStep14() {
    LockBoard();
    // Step 15 closes slots but opens none at its start, so all of them have to be open before the
    // reroll fills them.
    EnableAllTableColliders();
    RerollBlocker->SetActive(false);
    RerollFree->OnClick.Add(this, &Tutorial1::FreeReroll2);
    GamePlayPanelUI::Instance->SetCanScaleState(true);
    HandTap(RerollHandPoint->Position());
}

void Tutorial1::FreeReroll2() {
    RerollBlocker->SetActive(false);
    RerollFree->OnClick.Remove(this, &Tutorial1::FreeReroll2);
    RerollFree->GetObject().SetActive(false);
    GamePlayPanelUI::Instance->UpdateButtonsState();
    GamePlayPanelUI::Instance->SetCanScaleState(false);
    DisableHandAndAnimation();
    // The order is fixed: the two equal kinds in slots 0 and 1 are the pair for step 15, and the
    // third waits in slot 2 for step 17.
    SpawnFigures(0, 0, 12);
    ToStep15();
}

}  // namespace game::Tutorial::Scripts
