/*
 * Checks the files of the assets folder and gathers faults in one report instead of stopping at
 * the first. `CheckContent` works through a set of file names: the levels are taken out first,
 * then the figures and the tuning tables, and what is left gets only general checks. Checks that
 * throw run inside `Try`, while those that return a list go through `Append`. Levels without a
 * fault feed the campaign's rules, and the lessons are played only if the report is still empty at
 * the end. `RunCheckContent` has to set the folder before any of this, as everything is read from
 * there.
 */
#include "playtest/CheckContent.h"

#include <iostream>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "content/templates/FigureKinds.h"
#include "content/templates/TowerTable.h"
#include "content/templates/TuningTables.h"
#include "engine/core/BuildInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/Glyph.h"
#include "game/levels/BattleTables.h"
#include "game/levels/LevelFiles.h"
#include "game/levels/LevelRules.h"
#include "platform/gl/SvgImage.h"
#include "playtest/CampaignRules.h"
#include "playtest/Commands.h"
#include "playtest/FigureRules.h"
#include "services/assets/JsonValue.h"

namespace playtest {
namespace {

using namespace content;

/// The fastest that an enemy ever runs is on levels 2 and 3.
constexpr float LessonSpeedFactor = 1.5f;

// The throw ends the loop, so one run names one enemy at most. The bullet has to be strictly
// faster: against an enemy of speed 4 it needs more than 4 * 1.5 = 6.
void CheckBulletsOutrunEnemies() {
    const float bulletSpeed = TowerTable::Load().bulletSpeed;
    for (const auto& [type, enemy] : BattleTables::LoadEnemies()) {
        if (bulletSpeed > enemy.Speed * LessonSpeedFactor) continue;
        throw AssetError("towers.json", "Cannon.BulletSpeed",
                         fmt::format("does not outrun {}", NamesOf(type).at(static_cast<int>(type))));
    }
}

/// By damage a second: the mortar's on one enemy, the coil's along its chain. A cannon has a barrel for each level.
void CheckHeavyTowersOutgunCannons() {
    const TowerTable towers = TowerTable::Load();
    const CannonStats& cannon = towers.cannon;
    // The last entries are those of the highest level, and the number of entries is the number of
    // barrels. Three levels that end in damage 4 and speed 2 set the bar at 3 * 4 * 2 = 24 a
    // second.
    const float bestCannon = static_cast<float>(cannon.Damage.size()) * cannon.Damage.back() * cannon.Speed.back();
    const auto require = [&](float damagePerSecond, const char* field) {
        // A tie is a fault too. Since this throws, a weak mortar keeps the coil from being looked
        // at in the same run.
        if (damagePerSecond <= bestCannon) throw AssetError("towers.json", field, "is no step up from the best cannon");
    };
    require(towers.mortar.damage / towers.mortar.cooldown, "Mortar.Damage");
    // A hit of 10 on a chain of 3 enemies every 2 seconds counts as 15 a second.
    require(towers.tesla.damage * static_cast<float>(towers.tesla.chainCount) / towers.tesla.cooldown, "Tesla.Damage");
}

void Append(ContentReport& report, const std::vector<AssetError>& faults) {
    report.faults.insert(report.faults.end(), faults.begin(), faults.end());
}

// Turns a thrown `AssetError` into an entry of the report, so that the checks after it still run.
// An exception of another type passes through to the caller.
void Try(ContentReport& report, const std::string& file, const std::function<void()>& check) {
    try {
        check();
    } catch (const AssetError& error) {
        // An error that names no file is put down to the file being checked, with its message as
        // the reason.
        report.faults.push_back(error.file.empty() ? AssetError(file, "", error.what()) : error);
    }
}

std::set<std::string> AllFiles() {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets::Folder())) {
        // Relative paths with forward slashes on every platform, so that they match names such as
        // "levels/001.json" in the erasing and prefix tests.
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(assets::Folder()).generic_string());
    }
    return files;
}

/// Takes the level files out of `files`. Only levels that are sound by themselves go on to the campaign's rules.
Campaign CheckLevels(ContentReport& report, std::set<std::string>& files) {
    Campaign campaign;
    for (int number = 1; number <= CampaignLength; ++number) {
        const std::string file = LevelFiles::NameOf(number);
        // One call both tests for the file and takes it out of the set. A gap is noted, and the
        // levels after it are still checked.
        if (files.erase(file) == 0) {
            report.faults.emplace_back(file, "", "is missing");
            continue;
        }
        ++report.levels;
        Try(report, file, [&] {
            const LevelInfo level = LevelFiles::Parse(assets::Read(file), file);
            const std::vector<AssetError> faults = LevelRules::Faults(level, file);
            Append(report, faults);
            // A level that does not parse never gets here, because the throw leaves the lambda.
            // Its number then stays absent from the campaign.
            if (faults.empty()) campaign[number] = level;
        });
    }
    return campaign;
}

void CheckOtherFile(const std::string& file) {
    // The expected level names were erased from the set before this runs, so what is still in that
    // folder has a wrong name or a number out of range.
    if (file.starts_with("levels/")) {
        throw AssetError(file, "", fmt::format("levels are named 001.json to {:03}.json", CampaignLength));
    }
    if (file.ends_with(".json")) JsonValue::Load(file);
    if (file.ends_with(".svg")) platform::LoadSvg(file);
    if (assets::Read(file).empty()) throw AssetError(file, "", "is empty");
}

}  // namespace

ContentReport CheckContent() {
    ContentReport report;
    std::optional<World> world(std::in_place);  // The loaders keep in it what they have read.
    std::set<std::string> files = AllFiles();
    // Has to run before the leftover files are checked, since it removes the level files from the
    // set.
    const Campaign campaign = CheckLevels(report, files);

    files.erase(FiguresFile);
    Try(report, FiguresFile, [&] {
        // If the figures cannot be loaded, the throw skips both sets of rules below, which need
        // them.
        const std::vector<FigureKind> kinds = LoadFigureKinds();
        Append(report, FigureFaults(kinds));
        Append(report, CampaignFaults(campaign, kinds));
    });
    // Remembered so that faults of levels and figures, found earlier, do not keep the towers from
    // being compared.
    const std::size_t faultsBeforeTables = report.faults.size();
    for (const auto& [file, load] : TuningTables()) {
        // The figures were read above, together with the rules for their shapes.
        if (file != FiguresFile) Try(report, file, load);
        files.erase(file);
    }
    // Both comparisons load tables again. If one of those is broken, they would only report the
    // same fault a second time.
    if (report.faults.size() == faultsBeforeTables) {
        Try(report, "towers.json", CheckBulletsOutrunEnemies);
        Try(report, "towers.json", CheckHeavyTowersOutgunCannons);
    }
    for (const std::string& file : files) Try(report, file, [&] { CheckOtherFile(file); });
    Try(report, build::FontFile, [] { Glyph::CheckFont(build::FontFile); });
    // The lessons make worlds of their own and accept no other beside them, so this one has to go
    // first.
    world.reset();
    // A fault may keep the game from starting, so only faultless content is played.
    if (report.faults.empty()) Append(report, LessonPlayFaults());
    return report;
}

bool RunCheckContent(const SessionOptions& options) {
    using Line = nlohmann::ordered_json;
    assets::SetFolder(options.assetsFolder);
    const ContentReport report = CheckContent();
    for (const AssetError& fault : report.faults) {
        const Line line{{"file", fault.file}, {"field", fault.field}, {"reason", fault.reason}};
        // Without an indent the object stays on one line. Bytes that are not valid UTF-8 are
        // replaced, where the default handler would throw and lose the rest of the report.
        std::cout << line.dump(-1, ' ', false, Line::error_handler_t::replace) << '\n';
    }
    std::cout << Line{{"levels", report.levels}, {"faults", report.faults.size()}} << '\n';
    return report.faults.empty();
}

}  // namespace playtest
