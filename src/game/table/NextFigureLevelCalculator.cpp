/*
 * Decides from the running count whether level 2 or level 3 is due.
 */
#include "game/table/NextFigureLevelCalculator.h"

#include "services/Prelude.h"
#include "services/boot/Variant.h"

namespace game {

bool NextFigureLevelCalculator::Is2NdLevel(bool isSaved) {
    // A saved figure gets level 2 whatever the count, and the cycle's own level 2 stays unspent.
    if (isSaved) return true;
    if (_spawned2NdLevel || Current < Level2After) return false;
    _spawned2NdLevel = true;
    return true;
}

bool NextFigureLevelCalculator::Is3RdLevel() {
    if (Current < Level3After) return false;
    _spawned2NdLevel = false;
    Current = 0;
    return true;
}

void NextFigureLevelCalculator::SetSpawned2NdLevel(bool isSet) {
    if (!Variant::IsB) log::Error("set spawned2ndlevel: {}", isSet);
    _spawned2NdLevel = isSet;
}

}  // namespace game
