#include <charconv>

#include "game/sheets/ConverterSheetData.h"

namespace game {
namespace {

using Reader = ConverterSheetData;

/// The statistics sheets begin with two rows of headings.
constexpr std::size_t FirstStatisticsRow = 2;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string_view TextAt(const SheetRow& row, std::size_t column) {
    return column < row.size() && row[column] ? std::string_view(*row[column]) : std::string_view();
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// By name or by number.
template <class Enum>
std::optional<Enum> EnumAt(const SheetRow& row, std::size_t column) {
    const auto names = NamesOf(Enum{});
    const std::string_view text = Trimmed(TextAt(row, column));
    const auto value = ParseNumber<int>(text).value_or(std::ranges::find(names, text) - names.begin());
    return value >= 0 && value < std::ssize(names) ? std::optional(static_cast<Enum>(value)) : std::nullopt;
}

/// One level's sheet, divided by its markers.
class LevelSheet {
public:
    explicit LevelSheet(const Sheet& sheet) : _sheet(sheet) {}

    LevelInfo Convert() const {
        const std::string_view kind = TextAt(Row(_level + 1), 1);
        return {.IsHardLevel = kind.find("Hard") != kind.npos,
                .IsBonusLevel = kind.find("Bonus") != kind.npos,
                .WinCoinsAmount = Reader::GetIntFromRow(Row(_level + 2), 1),
                .LoseCoinsAmount = Reader::GetIntFromRow(Row(_level + 3), 1),
                .AimIndex = Reader::GetPairFromRow(Row(_level + 4), 1),
                .GridSize = Reader::GetPairFromRow(Row(_level + 5), 1),
                .CellInfos = Cells(),
                .Obstacles = Obstacles(),
                .Figures = Figures(),
                .WaveInfos = Waves()};
    }

private:
    std::size_t Marker(const std::string& name) const {
        for (std::size_t row = 0; row < _sheet.size(); ++row) {
            if (std::ranges::count(_sheet[row], SheetCell(name)) > 0) return row;
        }
        throw std::runtime_error("the sheet lacks the marker \"" + name + "\"");
    }

    const SheetRow& Row(std::size_t row) const {
        static const SheetRow none;
        return row < _sheet.size() ? _sheet[row] : none;
    }

    bool HasText(std::size_t row, std::size_t column) const { return !TextAt(Row(row), column).empty(); }

    std::vector<CellInfo> Cells() const {
        std::vector<CellInfo> cells;
        for (std::size_t column = 1; column < Row(_cells + 1).size(); ++column) {
            const auto type = EnumAt<CellType>(Row(_cells + 1), column);
            if (!type) continue;
            cells.push_back({.CellType = *type, .pos = Reader::GetPairFromRow(Row(_cells + 2), column)});
            if (type == CellType::EnemyCannon) cells.back().enemyInfos = CannonStock(column);
        }
        return cells;
    }

    std::vector<EnemyCannonInfo> CannonStock(std::size_t column) const {
        std::vector<EnemyCannonInfo> stock;
        for (std::size_t row = _cells + 3; row < _obstacles; ++row) {
            const auto type = EnumAt<EnemyType>(Row(row), column);
            if (type) stock.push_back({*type, Reader::GetIntFromRow(Row(row), column + 1)});
        }
        return stock;
    }

    std::vector<Vec2i> Obstacles() const {
        std::vector<Vec2i> cells;
        for (std::size_t column = 1; column < Row(_obstacles + 1).size(); ++column) {
            if (HasText(_obstacles + 1, column)) cells.push_back(Reader::GetPairFromRow(Row(_obstacles + 1), column));
        }
        return cells;
    }

    std::vector<FigureContainer> Figures() const {
        std::vector<FigureContainer> sets;
        for (std::size_t column = 1; column < Row(_figures + 1).size(); ++column) {
            if (!HasText(_figures + 1, column)) continue;
            auto& kinds = sets.emplace_back().figuresType;
            for (std::size_t row = _figures + 1; row < _sheet.size(); ++row) {
                if (const auto kind = EnumAt<FigurePrefabType>(Row(row), column)) kinds.push_back(*kind);
            }
        }
        return sets;
    }

    std::vector<WaveInfo> Waves() const {
        std::vector<WaveInfo> waves;
        for (std::size_t column = 1; column < Row(_wave).size(); ++column) {
            if (!HasText(_wave, column) && !HasText(_entrance, column) && !HasText(_part, column)) continue;
            if (HasText(_wave, column)) waves.push_back({Reader::GetFloatFromRow(Row(_waveProperties + 1), column)});
            if (waves.empty() || (waves.back().entrances.empty() && !HasText(_entrance, column))) {
                throw std::runtime_error(fmt::format("row {}, column {}: a group needs a wave and an entrance",
                                                     (waves.empty() ? _wave : _entrance) + 1, column + 1));
            }
            std::vector<Entrances>& entrances = waves.back().entrances;
            if (HasText(_entrance, column))
                entrances.push_back({Reader::GetPairFromRow(Row(_entranceProperties + 1), column)});
            entrances.back().SpawnInfos.push_back(Group(column));
        }
        return waves;
    }

    EnemySpawnInfo Group(std::size_t column) const {
        EnemySpawnInfo group{.SpawnRate = Reader::GetFloatFromRow(Row(_enemyProperties + 1), column),
                             .DelayBeforeNext = Reader::GetFloatFromRow(Row(_enemyProperties + 2), column)};
        for (std::size_t row = _enemyTypes; row + 2 <= _enemyProperties; ++row) {
            const int amount = Reader::GetIntFromRow(Row(row), column);
            const auto type = EnumAt<EnemyType>(Row(row), 0);
            if (amount > 0 && type) group.EnemyInfos.push_back({*type, amount});
        }
        return group;
    }

    const Sheet& _sheet;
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

Vec2i ConverterSheetData::GetPairFromRow(const SheetRow& row, std::size_t column) {
    const std::string_view text = TextAt(row, column);
    if (std::ranges::count(text, '|') != 1) return {0, 0};
    const std::size_t bar = text.find('|');
    return {ParseNumber<int>(text.substr(0, bar)).value_or(0), ParseNumber<int>(text.substr(bar + 1)).value_or(0)};
}

std::vector<LevelInfo> ConverterSheetData::ConvertToLevelData(const std::vector<Sheet>& sheets) {
    std::vector<LevelInfo> levels;
    levels.reserve(sheets.size());
    for (const Sheet& sheet : sheets) levels.push_back(LevelSheet(sheet).Convert());
    return levels;
}

std::map<EnemyType, EnemyData> ConverterSheetData::ConvertEnemyStats(const Sheet& sheet) {
    std::map<EnemyType, EnemyData> enemies;
    for (std::size_t i = FirstStatisticsRow; i < sheet.size(); ++i) {
        const SheetRow& row = sheet[i];
        if (const auto type = EnumAt<EnemyType>(row, 0)) {
            enemies[*type] = {GetIntFromRow(row, 1), GetFloatFromRow(row, 2), GetIntFromRow(row, 3),
                              GetIntFromRow(row, 4)};
        }
    }
    return enemies;
}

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
