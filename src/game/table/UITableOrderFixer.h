#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {

class TableSensor;

/// Gives a slot the place in the row that its world x calls for. `orderBy` is what that x is read from: the slot
/// itself when it is empty. Closed slots always end up behind the open ones.
class UITableOrderFixer {
public:
    using Slots = std::vector<Ref<TableSensor>>;

    /// Both do nothing below level 4.
    static void FixIndex(Ref<TableSensor> targetSensor, Ref<Object> orderBy = {});
    /// An `index` of -1 is worked out.
    static void FixIndex(Ref<TableSensor> targetSensor, int index, Ref<Object> orderBy);
    static void SetIndex(Ref<TableSensor> targetSensor, int index);
    static int GetIndex(Ref<TableSensor> targetSensor, bool canDecreaseIndex, Ref<Object> orderBy = {});
    static Slots GetDeactiveSensors();
    static void ShiftDeactive(const Slots& deactiveSensors);
};

}  // namespace game
