/*
 * Pins down the shapes of certain figures in the shipped data and checks that malformed entries
 * are refused with a telling message. The first test loads the real list, while the second feeds
 * small JSON texts to the reader behind it.
 */
#include <gmock/gmock.h>

#include "content/templates/FigureKinds.h"
#include "engine/core/Assets.h"
#include "services/assets/JsonValue.h"

namespace content {
namespace {

TEST(FigureKinds, TheShapesThatTheLessonsRelyOnStayAsTheyAre) {
    const std::vector<Vec2i> wall{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const std::vector<std::pair<int, std::vector<Vec2i>>> shapes{
        {2, {{0, 0}, {0, 1}, {0, 2}}},  {8, wall},  {13, {{0, 0}}},
        {14, {{0, 0}, {1, 0}, {0, 1}}}, {15, wall}, {16, wall}};
    const std::vector<FigureKind> kinds = LoadFigureKinds();
    // IDs count from 1, so figure 8 sits at index 7. The order of the cells is compared too, not
    // just the set of them.
    for (const auto& [id, cells] : shapes) EXPECT_EQ(kinds.at(id - 1).Cells, cells) << id;
}

TEST(FigureKinds, ABadEntryIsRefusedWithItsReason) {
    // Each text holds a single entry, so the faults within an entry must be reported ahead of the
    // short list. The last entry has nothing wrong with it and is refused only because fewer than
    // 19 figures are given.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("ID": 2, "Cells": [[0, 0]])", "count up"},
        {R"("ID": 1, "Cells": [])", "smallest column"},
        {R"("ID": 1, "Cells": [[0, 1], [1, 1]])", "smallest column"},
        {R"("ID": 1, "Cells": [[0, 0], [1, 1]])", "edge to edge"},
        {R"("ID": 1, "Cells": [[0, 0], [0, 0]])", "must differ"},
        {R"("ID": 1, "Cells": [[0, 0]], "CannonBrick": 1)", "CannonBrick"},
        {R"("ID": 1, "Cells": [[0, 0]], "Pivot": "CustomPivot")", "PivotCell"},
        {R"("ID": 1, "Cells": [[0, 0]])", "at least 19"},
    };
    for (const auto& [fields, reason] : cases) {
        // The fields of each case complete one figure object, whose name and colour are already
        // filled in.
        const std::string text = R"({"figures": [{"Name": "Test", "Color": "#ffffff", )" + fields + "}]}";
        EXPECT_THAT([&] { ReadFigureKinds(JsonValue::Parse(text, "figures.json")); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace content
