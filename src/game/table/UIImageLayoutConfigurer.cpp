/*
 * Has the open slots redo their backgrounds, each from its own figure's locked or unlocked state.
 */
#include "game/table/UIImageLayoutConfigurer.h"

#include "game/table/TableController.h"
#include "game/table/TableSensor.h"

namespace game {

void UIImageLayoutConfigurer::ConfigureAll() {
    for (const Ref<TableSensor>& slot : TableController::Instance->OpenSensors()) slot->UpdateBackground();
}

}  // namespace game
