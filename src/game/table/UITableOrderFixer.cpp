/*
 * Works out a slot's place from world x and applies it as sibling order. GetIndex finds the place
 * and SetIndex applies it; FixIndex joins the two and adds the level limit.
 */
#include "game/table/UITableOrderFixer.h"

#include "game/flow/LevelData.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"

namespace game {
namespace {

constexpr int FirstReorderingLevel = 4;

float WorldX(Ref<TableSensor> slot) {
    return slot->GetObject().Position().x;
}

}  // namespace

void UITableOrderFixer::FixIndex(Ref<TableSensor> targetSensor, Ref<Object> orderBy) {
    if (LevelData::Level() >= FirstReorderingLevel) SetIndex(targetSensor, GetIndex(targetSensor, false, orderBy));
}

void UITableOrderFixer::FixIndex(Ref<TableSensor> targetSensor, int index, Ref<Object> orderBy) {
    if (LevelData::Level() < FirstReorderingLevel) return;
    SetIndex(targetSensor, index == -1 ? GetIndex(targetSensor, true, orderBy) : index);
}

void UITableOrderFixer::SetIndex(Ref<TableSensor> targetSensor, int index) {
    targetSensor->GetObject().SetSiblingIndex(index);
    // The target may have landed among the closed slots, so they are sent to the end once more.
    ShiftDeactive(GetDeactiveSensors());
}

int UITableOrderFixer::GetIndex(Ref<TableSensor> targetSensor, bool canDecreaseIndex, Ref<Object> orderBy) {
    // Sibling indices are compared below with places among the open slots, so no closed slot may
    // stand in between.
    ShiftDeactive(GetDeactiveSensors());
    Slots open = TableController::Instance->OpenSensors();
    std::ranges::stable_sort(open, {}, WorldX);
    Slots others = open;
    std::erase(others, targetSensor);

    // A slot changes places with a neighbour only once it has passed it by the margin.
    const float x = orderBy ? orderBy->Position().x : WorldX(targetSensor);
    const float margin = TableController::Instance->DistanceOfTableSensors / 2.25f;
    // With a distance of 90 the margin is 40. Heading right, a neighbour at 100 is passed beyond
    // 140; heading left, below 60.
    const float lead = WorldX(targetSensor) < x ? margin : -margin;
    // The check for empty comes first because front and back need an element.
    if (others.empty() || x <= WorldX(others.front()) + lead) return 0;
    if (x >= WorldX(others.back()) + lead) return static_cast<int>(open.size()) - 1;

    std::erase_if(others, [x, lead](Ref<TableSensor> slot) { return WorldX(slot) + lead >= x; });
    if (others.empty()) {
        log::Error("Didn't find any greater than. Returning as most left");
        return 0;
    }
    // Take open slots at 0, 100, 200 and 300, a margin of 40, and the first one dragged to 150.
    // Only the slot at 100 is passed; it has place 1, so the index is 2. If decreasing is allowed,
    // the target's own place 0 falls free on the left and the result is 1.
    const int index = static_cast<int>(std::ranges::find(open, others.back()) - open.begin()) + 1;
    const bool leavesGap =
        canDecreaseIndex && targetSensor->IsOpen() && targetSensor->GetObject().SiblingIndex() < index;
    return leavesGap ? index - 1 : index;
}

UITableOrderFixer::Slots UITableOrderFixer::GetDeactiveSensors() {
    Slots closed = TableController::Instance->AllSensors();
    std::erase_if(closed, [](Ref<TableSensor> slot) { return slot->IsOpen(); });
    return closed;
}

void UITableOrderFixer::ShiftDeactive(const Slots& deactiveSensors) {
    for (const Ref<TableSensor>& slot : deactiveSensors) slot->GetObject().SetAsLastSibling();
}

}  // namespace game
