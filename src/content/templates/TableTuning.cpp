/*
 * Reads the table's prices and level thresholds from table.json, rejecting unknown keys and
 * numbers out of range.
 */
#include "content/templates/TableTuning.h"

#include "services/assets/JsonValue.h"

namespace content {

TableTuning TableTuning::Load() {
    const JsonValue file = JsonValue::Load("table.json");
    file.AllowOnly({"FigureCoinCost", "Level2After", "Level3After", "BoosterPrices"});
    const JsonValue boosters = file["BoosterPrices"];
    boosters.AllowOnly({"NewBlock", "CannonBoost", "Freeze", "NewCannon"});
    const auto price = [](const JsonValue& value) { return value.Int(0, 100000); };

    TableTuning tuning;
    tuning.FigureCoinCost = file["FigureCoinCost"].Int(1, 100000);
    tuning.Level2After = file["Level2After"].Int(1, 1000);
    // Must be above Level2After: if that is 5, the least accepted here is 6. The upper limit of
    // 1001 leaves a valid value even when Level2After is 1000.
    tuning.Level3After = file["Level3After"].Int(tuning.Level2After + 1, 1001);
    tuning.BoosterPrices = {price(boosters["NewBlock"]), price(boosters["CannonBoost"]), price(boosters["Freeze"]),
                            price(boosters["NewCannon"])};
    return tuning;
}

}  // namespace content
