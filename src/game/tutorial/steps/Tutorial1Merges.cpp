/*
 * Holds the merge steps, most of them as `DragStep` tables that the shared drag code runs. Each
 * `ToStep` method picks the figure and its partner, marks the partner and arms the step; the
 * matching `Disable` method clears the mark before the next step begins. Either figure of a pair
 * may survive a merge, so the tests look at both, and the step that follows takes over whichever
 * is left. Reads of the result are often put off by `_delayTime`, to let the merge settle.
 */
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/paths/MyPath.h"
#include "game/tutorial/steps/Tutorial1.h"
#include "game/ui/GamePlayPanelUI.h"

namespace game::Tutorial::Scripts {
namespace {

bool HasLevel(Ref<Figure> figure, int level) {
    return figure && figure->LEVEL == level;
}

enum class Match { Kind, KindAndLevel };

/// The first other figure on the board that is like this one; none for none.
Ref<Figure> BoardTwinOf(Ref<Figure> figure, Match match) {
    if (!figure) return nullptr;
    for (const FigureAreaInfo& placed : MyPath::GetFigures()) {
        const Ref<Figure> other = placed.Figure;
        // The figure may itself be on the board, so it must be kept from matching itself.
        if (other != figure && other->ID == figure->ID && (match == Match::Kind || other->LEVEL == figure->LEVEL)) {
            return other;
        }
    }
    return nullptr;
}

}  // namespace

const Tutorial1::DragStep Tutorial1::Step11{.figure = &Tutorial1::_mergeFigure1,
                                            .partner = &Tutorial1::_mergeFigure2,
                                            .isDone = &Tutorial1::IsStep11Completed,
                                            .onDragStart = &Tutorial1::StartedDragging4,
                                            .check = &Tutorial1::CheckStep11Completion,
                                            .disable = &Tutorial1::DisableStep11,
                                            .next = &Tutorial1::ToStep11_2};
// `showsHand` is off, so the hand is never aimed at `place`. The step ends when the figure stands
// on `_mergeFigurePlace`.
const Tutorial1::DragStep Tutorial1::Step11_2{.figure = &Tutorial1::_mergeFigure1,
                                              .place = &Tutorial1::_mergeFigureEnd,
                                              .showsHand = false,
                                              .isDone = &Tutorial1::IsStep11_2Completed,
                                              .onDragStart = &Tutorial1::StartedDragging8,
                                              .check = &Tutorial1::CheckStep11_2Completion,
                                              .disable = &Tutorial1::DisableStep11_2,
                                              .next = &Tutorial1::ToStep12};
// The hand points at `_figure1`, but a merge into its twin counts as well. Completion is read from
// the dragged figure being gone or upgraded, so the test waits a moment after the event.
const Tutorial1::DragStep Tutorial1::Step12{.figure = &Tutorial1::_mergeFigure3,
                                            .partner = &Tutorial1::_figure1,
                                            .checksLater = true,
                                            .isDone = &Tutorial1::IsStep12Completed,
                                            .onDragStart = &Tutorial1::StartedDragging5,
                                            .check = &Tutorial1::CheckStep12Completion,
                                            .disable = &Tutorial1::DisableStep12,
                                            .next = &Tutorial1::ToStep10};
const Tutorial1::DragStep Tutorial1::Step15{.figure = &Tutorial1::_mergeFigure4,
                                            .partner = &Tutorial1::_mergeFigure5,
                                            .isDone = &Tutorial1::IsStep15Completed,
                                            .onDragStart = &Tutorial1::StartedDragging6,
                                            .check = &Tutorial1::CheckStep15Completion,
                                            .disable = &Tutorial1::DisableStep15,
                                            .next = &Tutorial1::ToStep16};
// Uses the same two fields as step 15, but `ToStep16` has refilled them: the first is now the
// merged figure, the second its twin on the board.
const Tutorial1::DragStep Tutorial1::Step16{.figure = &Tutorial1::_mergeFigure4,
                                            .partner = &Tutorial1::_mergeFigure5,
                                            .isDone = &Tutorial1::IsStep16Completed,
                                            .onDragStart = &Tutorial1::StartedDragging7,
                                            .check = &Tutorial1::CheckStep16Completion,
                                            .disable = &Tutorial1::DisableStep16,
                                            .next = &Tutorial1::ToStep17};

void Tutorial1::SpawnedFigures() {
    ChangeTableItemCollider(2, false);
    _mergeFigure1 = GetTableFigure(0);
    _mergeFigure2 = GetTableFigure(1);
    _mergeFigure3 = GetTableFigure(2);
    if (!Require({_mergeFigure1, _mergeFigure2, _mergeFigure3})) return;
    MarkForMerge(*_mergeFigure2);
    DisableFiguresExcept(0);
    GamePlayPanelUI::Instance->CantHandleBattleBtnOff();
    // Both figures of this merge are on the table, so there is no need to let the drag leave it.
    KeepDragsOnTable(true);
    MergeItems1();
    ShowText(10);
}

// One of the two is gone after the merge, and `HasLevel` is false for a missing figure, so either
// survivor at level 2 will do.
bool Tutorial1::IsStep11Completed() const {
    return HasLevel(_mergeFigure1, 2) || HasLevel(_mergeFigure2, 2);
}

void Tutorial1::DisableStep11() {
    KeepDragsOnTable(false);
    // The merged figure may sit in slot 1, which `DisableFiguresExcept` has shut, and it has to be
    // dragged next.
    ChangeTableItemCollider(1, true);
    Unmark(_mergeFigure2);
    ShowText(10, false);
    DisableHandAndAnimation();
}

void Tutorial1::ToStep11_2() {
    ShowArea7->SetActive(true);
    _mergeFigureEnd = Utils::PathToWorldPoint(_mergeFigurePlace);
    LockBoard();
    After(_delayTime, Clock::Unscaled, [this] {
        // Step 11_2 works on `_mergeFigure1` alone. If the merge left the figure from slot 1
        // instead, that one takes over the field.
        if (!_mergeFigure1) _mergeFigure1 = _mergeFigure2;
        if (Require({_mergeFigure1}, "Couldn't get merged figure")) PlaceOnGrid8();
    });
}

void Tutorial1::DisableStep11_2() {
    // Opening the slot is not enough, because `DisableFiguresExcept` has switched off the figure's
    // own colliders too.
    if (const Ref<Figure> last = GetTableFigure(2)) last->EnableColliders();
    ChangeTableItemCollider(2, true);
    ShowArea7->SetActive(false);
    DisableHandAndAnimation();
    // The call in `ToStep11_2` came before the merged figure was on the board, so this one is
    // needed to lock it.
    LockBoard();
}

void Tutorial1::ToStep12() {
    _mergeFigure3 = GetTableFigure(2);
    _mergeFigure8 = BoardTwinOf(_mergeFigure3, Match::Kind);
    if (!Require({_mergeFigure3, _mergeFigure8})) return;
    _mergeFigure3->EnablePreSet(_firstFigurePlace, {1, 3});
    MarkForMerge(*_mergeFigure8);
    ChangeTableItemCollider(2, true);
    MergeItems2();
}

bool Tutorial1::IsStep12Completed() const {
    // A figure that is gone counts as merged, so the test must not ask for it to exist.
    return !_mergeFigure3 || _mergeFigure3->LEVEL == 2;
}

// If `_figure2` took the merge, it is at level 2 and `_figure1` still at level 1. After the swap
// `_figure2` is the lower one again, which step 9 can mark and watch until it reaches level 2.
void Tutorial1::DisableStep12() {
    DisableHandAndAnimation();
    Unmark(_mergeFigure8);
    // The twin takes the merge just as well. Step 9 needs whichever of the two is still at level 1.
    if (HasLevel(_figure2, 2)) std::swap(_figure1, _figure2);
    GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
}

void Tutorial1::ToStep15() {
    After(_delayTime, Clock::Unscaled, [this] {
        _mergeFigure4 = GetTableFigure(0);
        _mergeFigure5 = GetTableFigure(1);
        if (!Require({_mergeFigure4, _mergeFigure5})) return;
        DisableFiguresExcept(0);
        MarkForMerge(*_mergeFigure5);
        KeepDragsOnTable(true);
        MergeItems3();
    });
}

bool Tutorial1::IsStep15Completed() const {
    return HasLevel(_mergeFigure4, 2) || HasLevel(_mergeFigure5, 2);
}

void Tutorial1::DisableStep15() {
    Unmark(_mergeFigure5);
    KeepDragsOnTable(false);
}

void Tutorial1::ToStep16() {
    After(_delayTime, Clock::Engine, [this] {
        if (!_mergeFigure4) _mergeFigure4 = _mergeFigure5;
        if (!Require({_mergeFigure4}, "Couldn't get merged item. Make sure it wasn't destroyed")) return;
        // The level has to match this time: two figures of one kind at level 2 make the level 3
        // that ends the step.
        _mergeFigure5 = BoardTwinOf(_mergeFigure4, Match::KindAndLevel);
        if (!Require({_mergeFigure5})) return;
        MarkForMerge(*_mergeFigure5);
        // As after step 11, the merged figure may be the one in slot 1.
        ChangeTableItemCollider(1, true);
        MergeItems4();
    });
}

// By now two figures on the board can take the merge, and either will do.
bool Tutorial1::IsStep16Completed() const {
    return HasLevel(_mergeFigure4, 3) || std::ranges::any_of(MyPath::GetFigures(), [](const FigureAreaInfo& placed) {
               return HasLevel(placed.Figure, 3);
           });
}

void Tutorial1::ToStep17() {
    // An empty slot gives no twin either, so the one check below covers both a missing figure and
    // a missing partner.
    _mergeFigure7 = BoardTwinOf(GetTableFigure(2), Match::KindAndLevel);
    if (!Require({_mergeFigure7})) return;
    MarkForMerge(*_mergeFigure7);
    ChangeTableItemCollider(2, true);
    ListenToFigures(&Tutorial1::CheckStep17Completion);
    // The goal may already be met, with no further event to come. Listening has to start first,
    // because a successful check takes the listener off again, and adding it afterwards would
    // leave it hooked.
    CheckStep17Completion();
}

void Tutorial1::CheckStep17Completion() {
    // Four upgraded figures are enough despite the name, while three are not. An empty table alone
    // does not end the step, since the last figure can also be put down without merging.
    if (!IsTableEmpty() || !Level2ItemsMoreThan(4)) return;
    Unmark(_mergeFigure7);
    ListenToFigures(&Tutorial1::CheckStep17Completion, false);
    // The last step has no successor: it hands back the battle button and the figures on the
    // board, and the level runs on.
    GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
    EnableAllFiguresColliders();
}

bool Tutorial1::Level2ItemsMoreThan(int count) {
    const auto isUpgraded = [](const FigureAreaInfo& placed) { return placed.Figure->LEVEL > 1; };
    return std::ranges::count_if(MyPath::GetFigures(), isUpgraded) >= count;
}

}  // namespace game::Tutorial::Scripts
