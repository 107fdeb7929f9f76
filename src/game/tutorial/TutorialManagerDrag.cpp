#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialWidgets.h"

namespace game {

Tween TutorialManager::After(float seconds, Tween::Action action, Clock clock) {
    return tween::DelayedCall(this, seconds, std::move(action), clock);
}

void TutorialManager::RaiseBattleButton() {
    battleBTNRect->SetAnchoredPosition({battleBTNRect->AnchoredPosition().x, -200});
    battleBTNRect->GetObject().SetActive(true);
    tween::AnchorPosY(battleBTNRect, 375, 0.4f).SetClock(Clock::Unscaled);
}

void TutorialManager::OpenSlots(bool first, bool second, bool third) {
    const std::array open{first, second, third};
    for (std::size_t i = 0; i < open.size(); ++i) {
        TableSensor& slot = *TableController::Instance->AllSensors().at(i);
        open[i] ? slot.EnableTableSensor() : slot.DisableTableSensor();
    }
}

bool TutorialManager::StandsOn(Ref<Figure> candidate, Ref<Object> marker) {
    const Vec2i start = marker->Get<TargetArea>()->startCell;
    const auto isCovered = [&](Vec2i cell) { return MyPath::_figuresOnGrid[start + cell] == candidate; };
    return !candidate->IsOnTable && std::ranges::all_of(candidate->GetArea(), isCovered);
}

void TutorialManager::ShowDrag(Ref<Figure> dragged, Ref<Object> marker, float delay, Step onDrag) {
    EventsManager::OnFigureDragStart.Remove(this, onDrag);
    EventsManager::OnFigureDragStart.Add(this, onDrag);
    // The HUD closes the panel, and the hand with it, when a wrong drop cuts the route.
    OpenTutorialPanel();
    endPoint = DropPoint(*dragged, marker->Get<TargetArea>()->startCell);
    ShowHandAfter(delay, dragged);
}

// The end of the drag, rather than the changes of the board and the table that it causes: it comes exactly once, and
// only when the figure has settled.
void TutorialManager::AwaitDrop(Step onDrag, Step onDrop) {
    StopHandAnimation();
    EventsManager::OnFigureDragStart.Remove(this, onDrag);
    EventsManager::OnFigureDragEnd.Add(this, onDrop);
}

bool TutorialManager::CheckDrop(Ref<Figure> dragged, Ref<Object> marker, Step onDrop, Step show) {
    EventsManager::OnFigureDragEnd.Remove(this, onDrop);
    if (!StandsOn(dragged, marker)) {
        (this->*show)();
        return false;
    }
    dragged->DisableColliders();
    marker->SetActive(false);
    return true;
}

}  // namespace game
