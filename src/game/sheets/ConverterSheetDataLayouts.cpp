/*
 * Turns the rows of spreadsheet sheets into level, enemy and cannon data. For a level,
 * `LevelSheet` first finds its section markers, and each section is then read by offsets from its
 * marker, through `TextAt` and `ParseNumber`, into the nested fields. Bad or absent numbers become
 * 0 and unknown enum values are skipped, so what stops a conversion here is a missing marker or a
 * wave layout that cannot be nested. Along the way the level and enemy readers record in
 * `FieldCells` which cell a field came from.
 */
#include <charconv>

#include "game/sheets/ConverterSheetData.h"

namespace game {
namespace {

using Reader = ConverterSheetData;

/// The statistics sheets begin with two rows of headings.
constexpr std::size_t FirstStatisticsRow = 2;

// Blank text works through the limits of `npos`: `min` cuts the whole view away, and `npos + 1`
// wraps to 0, which gives an empty result.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

// A column past the row's end and an empty cell both read as empty text. The view points into the
// row, so it must not outlive the row.
std::string_view TextAt(const SheetRow& row, std::size_t column) {
    return column < row.size() && row[column] ? std::string_view(*row[column]) : std::string_view();
}

// The whole trimmed text must be one number: "12" parses, while "12 pcs", "1.5" as an int, an
// overflow or a blank gives nullopt.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // `from_chars` refuses a leading plus, so one is dropped. "+-5" keeps its plus and is
    // therefore refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    // For a float, `from_chars` also accepts "inf" and "nan", which `isfinite` turns away.
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// By name or by number.
template <class Enum>
std::optional<Enum> EnumAt(const SheetRow& row, std::size_t column) {
    // The list's order must match the enumerators' values from 0 up, since a position in it is
    // cast straight to the enum.
    const auto names = NamesOf(Enum{});
    const std::string_view text = Trimmed(TextAt(row, column));
    // An unknown name gives the position past the last one, which the range check below refuses,
    // just as it does a number such as -1.
    const auto value = ParseNumber<int>(text).value_or(std::ranges::find(names, text) - names.begin());
    return value >= 0 && value < std::ssize(names) ? std::optional(static_cast<Enum>(value)) : std::nullopt;
}

/// One level's sheet, divided by its markers. It notes the cell of each value that it reads, by the field's name as
/// the level rules give it.
class LevelSheet {
public:
    LevelSheet(const Sheet& sheet, FieldCells& cells) : _sheet(sheet), _fieldCells(cells) {}

    // Reads the properties at fixed rows below their marker. The two flags come from one cell by a
    // case-sensitive search, so "Hard Bonus" sets both and noting the same cell twice is intended.
    LevelInfo Convert() {
        const std::string_view kind = TextAt(Row(_level + 1), 1);
        Note(_level + 1, 1, "IsHardLevel");
        Note(_level + 1, 1, "IsBonusLevel");
        return {.IsHardLevel = kind.find("Hard") != kind.npos,
                .IsBonusLevel = kind.find("Bonus") != kind.npos,
                .WinCoinsAmount = Int(_level + 2, 1, "WinCoinsAmount"),
                .LoseCoinsAmount = Int(_level + 3, 1, "LoseCoinsAmount"),
                .AimIndex = Pair(_level + 4, 1, "AimIndex"),
                .GridSize = Pair(_level + 5, 1, "GridSize"),
                .CellInfos = Cells(),
                .Obstacles = Obstacles(),
                .Figures = Figures(),
                .WaveInfos = Waves()};
    }

private:
    // Gives the first row with a cell that equals the name as a whole, so "Wave" does not stop at
    // "Wave Properties". Blanks around the name are not trimmed.
    std::size_t Marker(const std::string& name) const {
        for (std::size_t row = 0; row < _sheet.size(); ++row) {
            if (std::ranges::count(_sheet[row], SheetCell(name)) > 0) return row;
        }
        throw std::runtime_error("the sheet lacks the marker \"" + name + "\"");
    }

    // Rows beyond the sheet's end read as empty, so the fixed offsets from a marker need no bounds
    // checks of their own.
    const SheetRow& Row(std::size_t row) const {
        static const SheetRow none;
        return row < _sheet.size() ? _sheet[row] : none;
    }

    // Text is not trimmed here, so a cell of blanks counts as filled.
    bool HasText(std::size_t row, std::size_t column) const { return !TextAt(Row(row), column).empty(); }

    // The readers of the values that become fields, which note where each was read.

    void Note(std::size_t row, std::size_t column, const std::string& field) { _fieldCells[field] = {row, column}; }

    // The place is noted even when the cell is blank and reads as 0, so that a complaint about the
    // value can still name the cell.
    int Int(std::size_t row, std::size_t column, const std::string& field) {
        Note(row, column, field);
        return Reader::GetIntFromRow(Row(row), column);
    }

    float Decimal(std::size_t row, std::size_t column, const std::string& field) {
        Note(row, column, field);
        return Reader::GetFloatFromRow(Row(row), column);
    }

    Vec2i Pair(std::size_t row, std::size_t column, const std::string& field) {
        Note(row, column, field);
        return Reader::GetPairFromRow(Row(row), column);
    }

    // Types stand one row below the marker and positions two rows below. Indexes in the field
    // names count the kept cells, not columns: with types in columns 1 and 3 only, column 3
    // becomes CellInfos[1].
    std::vector<CellInfo> Cells() {
        std::vector<CellInfo> cells;
        for (std::size_t column = 1; column < Row(_cells + 1).size(); ++column) {
            const auto type = EnumAt<CellType>(Row(_cells + 1), column);
            if (!type) continue;
            const std::string field = fmt::format("CellInfos[{}]", cells.size());
            cells.push_back({.CellType = *type, .pos = Pair(_cells + 2, column, field + ".pos")});
            if (type == CellType::EnemyCannon) cells.back().enemyInfos = CannonStock(column, field + ".enemyInfos");
        }
        return cells;
    }

    // The stock takes two columns: types under the cannon, amounts to their right. `Cells` visits
    // the right-hand column too, so its type cell has to stay blank unless it is a cell of its
    // own.
    std::vector<EnemyCannonInfo> CannonStock(std::size_t column, const std::string& field) {
        std::vector<EnemyCannonInfo> stock;
        // The obstacle marker ends the list, so it must stand below the cell section; otherwise no
        // stock is read.
        for (std::size_t row = _cells + 3; row < _obstacles; ++row) {
            const auto type = EnumAt<EnemyType>(Row(row), column);
            if (!type) continue;
            const std::string amount = fmt::format("{}[{}].EnemyAmount", field, stock.size());
            stock.push_back({*type, Int(row, column + 1, amount)});
        }
        return stock;
    }

    std::vector<Vec2i> Obstacles() {
        std::vector<Vec2i> cells;
        for (std::size_t column = 1; column < Row(_obstacles + 1).size(); ++column) {
            if (!HasText(_obstacles + 1, column)) continue;
            cells.push_back(Pair(_obstacles + 1, column, fmt::format("Obstacles[{}]", cells.size())));
        }
        return cells;
    }

    // A filled cell in the first row opens a set, even if it names no known kind. Notes no cells,
    // hence the const.
    std::vector<FigureContainer> Figures() const {
        std::vector<FigureContainer> sets;
        for (std::size_t column = 1; column < Row(_figures + 1).size(); ++column) {
            if (!HasText(_figures + 1, column)) continue;
            auto& kinds = sets.emplace_back().figuresType;
            // Runs to the sheet's last row, so any text below this section that reads as a kind
            // joins the set.
            for (std::size_t row = _figures + 1; row < _sheet.size(); ++row) {
                if (const auto kind = EnumAt<FigurePrefabType>(Row(row), column)) kinds.push_back(*kind);
            }
        }
        return sets;
    }

    // Each filled column adds one spawn group to the latest entrance of the latest wave. With wave
    // and entrance filled in column 1, only the part in column 2 and an entrance in column 3, one
    // wave results, whose first entrance has two groups and whose second has one.
    std::vector<WaveInfo> Waves() {
        std::vector<WaveInfo> waves;
        // The width of the wave row sets how many columns are looked at, for entrances and parts
        // as well.
        for (std::size_t column = 1; column < Row(_wave).size(); ++column) {
            if (!HasText(_wave, column) && !HasText(_entrance, column) && !HasText(_part, column)) continue;
            if (HasText(_wave, column)) {
                const std::string coins = fmt::format("WaveInfos[{}].CoinsAmount", waves.size());
                waves.push_back({Decimal(_waveProperties + 1, column, coins)});
            }
            // Keeps `entrances.back()` below valid: a new wave has no entrances until its own
            // column names one. The message counts rows and columns from 1.
            if (waves.empty() || (waves.back().entrances.empty() && !HasText(_entrance, column))) {
                throw std::runtime_error(fmt::format("row {}, column {}: a group needs a wave and an entrance",
                                                     (waves.empty() ? _wave : _entrance) + 1, column + 1));
            }
            const std::string wave = fmt::format("WaveInfos[{}]", waves.size() - 1);
            std::vector<Entrances>& entrances = waves.back().entrances;
            if (HasText(_entrance, column)) {
                const std::string start = fmt::format("{}.entrances[{}].StartIndex", wave, entrances.size());
                entrances.push_back({Pair(_entranceProperties + 1, column, start)});
            }
            std::vector<EnemySpawnInfo>& groups = entrances.back().SpawnInfos;
            const std::string group =
                fmt::format("{}.entrances[{}].SpawnInfos[{}]", wave, entrances.size() - 1, groups.size());
            groups.push_back(Group(column, group));
        }
        return waves;
    }

    EnemySpawnInfo Group(std::size_t column, const std::string& field) {
        EnemySpawnInfo group{.SpawnRate = Decimal(_enemyProperties + 1, column, field + ".SpawnRate"),
                             .DelayBeforeNext = Decimal(_enemyProperties + 2, column, field + ".DelayBeforeNext")};
        // The last row read is two above the properties marker: with types at row 5 and properties
        // at row 10, rows 5 to 8. Adding 2 on the left avoids an unsigned wrap that a subtraction
        // could cause.
        for (std::size_t row = _enemyTypes; row + 2 <= _enemyProperties; ++row) {
            const int amount = Reader::GetIntFromRow(Row(row), column);
            const auto type = EnumAt<EnemyType>(Row(row), 0);
            // Only kept entries are noted, so the index in the field's name matches the entry's
            // place in `EnemyInfos`.
            if (amount <= 0 || !type) continue;
            Note(row, column, fmt::format("{}.EnemyInfos[{}].Amount", field, group.EnemyInfos.size()));
            group.EnemyInfos.push_back({*type, amount});
        }
        return group;
    }

    // Must be declared before the markers: members are initialised in this order, and `Marker`
    // searches the sheet.
    const Sheet& _sheet;
    FieldCells& _fieldCells;
    // A marker that is not found throws from the constructor, before anything is converted. The
    // names must match the cells letter for letter, "Enterance" included.
    const std::size_t _wave = Marker("Wave");
    const std::size_t _entrance = Marker("Enterance");
    const std::size_t _part = Marker("Part");
    const std::size_t _enemyTypes = Marker("Enemy Types");
    const std::size_t _enemyProperties = Marker("Enemy Properties");
    const std::size_t _waveProperties = Marker("Wave Properties");
    const std::size_t _entranceProperties = Marker("Enterance Properties");
    const std::size_t _level = Marker("Level Properties");
    const std::size_t _cells = Marker("Cell Properties");
    const std::size_t _obstacles = Marker("Obstacle Properties");
    const std::size_t _figures = Marker("Figure Properties");
};

}  // namespace

int ConverterSheetData::GetIntFromRow(const SheetRow& row, std::size_t column) {
    return ParseNumber<int>(TextAt(row, column)).value_or(0);
}

float ConverterSheetData::GetFloatFromRow(const SheetRow& row, std::size_t column) {
    return ParseNumber<float>(TextAt(row, column)).value_or(0);
}

// "3|4" gives {3, 4} and "3|x" gives {3, 0}, but text without exactly one bar, such as "3" or
// "1|2|3", gives {0, 0}.
Vec2i ConverterSheetData::GetPairFromRow(const SheetRow& row, std::size_t column) {
    const std::string_view text = TextAt(row, column);
    if (std::ranges::count(text, '|') != 1) return {0, 0};
    const std::size_t bar = text.find('|');
    return {ParseNumber<int>(text.substr(0, bar)).value_or(0), ParseNumber<int>(text.substr(bar + 1)).value_or(0)};
}

std::vector<LevelInfo> ConverterSheetData::ConvertToLevelData(const std::vector<Sheet>& sheets) {
    std::vector<LevelInfo> levels;
    levels.reserve(sheets.size());
    for (const Sheet& sheet : sheets) {
        FieldCells unused;
        levels.push_back(ConvertLevel(sheet, unused));
    }
    return levels;
}

LevelInfo ConverterSheetData::ConvertLevel(const Sheet& sheet, FieldCells& cells) {
    return LevelSheet(sheet, cells).Convert();
}

std::map<EnemyType, EnemyData> ConverterSheetData::ConvertEnemyStats(const Sheet& sheet) {
    FieldCells unused;
    return ConvertEnemyStats(sheet, unused);
}

// Rows whose first cell is no known type are skipped. If a type appears twice, the later row
// replaces both the values and their noted cells.
std::map<EnemyType, EnemyData> ConverterSheetData::ConvertEnemyStats(const Sheet& sheet, FieldCells& cells) {
    // The columns after the type's name; a statistic's field is the type's name and the heading, "Soldier0 Speed".
    constexpr std::array<std::string_view, 4> Headings{"Health", "Speed", "Damage", "CoinOnKill"};
    std::map<EnemyType, EnemyData> enemies;
    for (std::size_t i = FirstStatisticsRow; i < sheet.size(); ++i) {
        const SheetRow& row = sheet[i];
        const auto type = EnumAt<EnemyType>(row, 0);
        if (!type) continue;
        enemies[*type] = {GetIntFromRow(row, 1), GetFloatFromRow(row, 2), GetIntFromRow(row, 3), GetIntFromRow(row, 4)};
        // Taken from the list and not from the cell, so a type given by number is still noted
        // under its name.
        const std::string_view name = NamesOf(*type)[static_cast<std::size_t>(*type)];
        for (std::size_t column = 1; column <= Headings.size(); ++column) {
            cells[fmt::format("{} {}", name, Headings[column - 1])] = {i, column};
        }
    }
    return enemies;
}

// Blank rows are not skipped but add zeros, so entry n stays tied to row n + 2 and the three lists
// keep equal lengths.
CannonStats ConverterSheetData::ConvertCannonStats(const Sheet& sheet) {
    CannonStats stats;
    for (std::size_t i = FirstStatisticsRow; i < sheet.size(); ++i) {
        stats.Damage.push_back(GetFloatFromRow(sheet[i], 0));
        stats.Range.push_back(GetFloatFromRow(sheet[i], 1));
        stats.Speed.push_back(GetFloatFromRow(sheet[i], 2));
    }
    return stats;
}

}  // namespace game
