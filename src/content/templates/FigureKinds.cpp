/*
 * Turns the JSON list of figures into checked `FigureKind` records and stops at the first entry
 * that breaks a rule. `LoadFigureKinds` opens the file, `ReadFigureKinds` walks the entries in
 * order and `ReadKind` fills one record, with `ReadCells` checking its shape. Cells are read
 * before the fields that depend on their number.
 */
#include "content/templates/FigureKinds.h"

#include <array>

#include "game/board/Utils.h"
#include "services/assets/JsonValue.h"

namespace content {
namespace {

/// The lessons and the table name kinds up to this one.
constexpr std::size_t FewestKinds = 19;
/// Cells along a side; anything longer would not fit a table slot.
constexpr int LongestSide = 4;

// Both lists follow the order of their enum, because the position found is cast to it.
constexpr std::array<std::string_view, 2> TypeNames{"block", "hammer"};
constexpr std::array<std::string_view, 3> PivotNames{"Calculated", "CanonnBased", "CustomPivot"};

// Flood fill from the first cell: `reached` grows while the outer loop walks it, so an index is
// used, which survives reallocation. A cell listed twice is reached once, so {(0,0), (0,0)} gives
// 1 against 2 and fails. `cells` must not be empty.
bool IsOnePiece(const std::vector<Vec2i>& cells) {
    std::vector<Vec2i> reached{cells.front()};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const Vec2i& cell : cells) {
            const Vec2i gap = glm::abs(cell - reached[next]);
            if (gap.x + gap.y == 1 && std::ranges::count(reached, cell) == 0) reached.push_back(cell);
        }
    }
    return reached.size() == cells.size();
}

std::vector<Vec2i> ReadCells(const JsonValue& field) {
    auto cells = field.As<std::vector<Vec2i>>();
    if (Utils::AreaMinRange(cells) != Vec2i(0)) field.Fail("the smallest column and row must be 0");
    const Vec2i extent = Utils::AreaMaxRange(cells);
    // Indices start at 0, so a largest column of 3 makes four cells and passes, while 4 fails.
    if (std::max(extent.x, extent.y) >= LongestSide) field.Fail("too large for a table slot");
    if (!IsOnePiece(cells)) field.Fail("the cells must differ and join edge to edge");
    return cells;
}

FigureKind ReadKind(const JsonValue& entry, int id) {
    entry.AllowOnly({"ID", "Name", "Type", "Color", "Cells", "CannonBrick", "Pivot", "PivotCell"});
    FigureKind kind;
    kind.ID = entry["ID"].As<int>();
    if (kind.ID != id) entry["ID"].Fail("IDs must count up from 1");
    kind.Name = entry["Name"].As<std::string>();
    kind.Color = entry["Color"].As<Color>();
    kind.Cells = ReadCells(entry["Cells"]);
    const int lastBrick = static_cast<int>(kind.Cells.size()) - 1;

    if (entry.Has("Type")) kind.Type = static_cast<FigureType>(entry["Type"].OneOf(TypeNames));
    if (kind.Type == FigureType::hammer && lastBrick > 0) entry["Cells"].Fail("a hammer is one cell");
    if (entry.Has("CannonBrick")) kind.CannonBrick = entry["CannonBrick"].Int(0, lastBrick);
    if (entry.Has("Pivot")) kind.Pivot = static_cast<VersionB::RotationPivotType>(entry["Pivot"].OneOf(PivotNames));
    // Needed for a custom pivot only; with another pivot the field is allowed but not read.
    if (kind.Pivot == VersionB::RotationPivotType::CustomPivot) kind.PivotCell = entry["PivotCell"].As<Vec2i>();
    return kind;
}

}  // namespace

std::vector<FigureKind> ReadFigureKinds(const JsonValue& file) {
    file.AllowOnly({"figures"});
    std::vector<FigureKind> kinds;
    for (const JsonValue& entry : file["figures"].Items()) {
        // The third entry meets two kinds already read, so it must carry ID 3.
        kinds.push_back(ReadKind(entry, static_cast<int>(kinds.size()) + 1));
    }
    if (kinds.size() < FewestKinds) file["figures"].Fail(fmt::format("expected at least {} kinds", FewestKinds));
    return kinds;
}

std::vector<FigureKind> LoadFigureKinds() {
    return ReadFigureKinds(JsonValue::Load("figures.json"));
}

}  // namespace content
