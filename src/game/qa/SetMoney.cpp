#include "game/qa/SetMoney.h"

#include "game/flow/MoneyData.h"

namespace game {

void SetMoney::Set() {
    MoneyData::Set(100000);
}

}  // namespace game
