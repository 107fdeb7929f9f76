/*
 * Plays runs of the game and saves a picture at chosen moments, first for the phone screen and
 * then for a tablet. RunGallery prepares the options, and TakeAll makes a new Shoot, with a
 * session of its own, for each subject. Inside a subject, Play runs script steps, the Player plays
 * on until a condition holds, and Take stores what the screen shows then. The order of steps
 * matters, because a picture shows the state that the steps before it left behind.
 */
#include <iostream>

#include <nlohmann/json.hpp>

#include "content/scenes/Scenes.h"
#include "engine/scene/Scenes.h"
#include "game/flow/EventsManager.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/levels/LevelFiles.h"
#include "game/table/TableController.h"
#include "game/ui/GamePlayPanelUI.h"
#include "game/ui/NoPlacePopupManager.h"
#include "playtest/Commands.h"
#include "playtest/GameState.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Stage.h"
#include "services/local/LocalSuite.h"

namespace playtest {
namespace {

using namespace game;

// Cells count from 1, so the entrance in row 9 lies just above the top row of this 7 by 8 grid,
// with the castle at the bottom.
constexpr std::string_view TowerYard = R"({
  "GridSize": [7, 8], "AimIndex": [3, 1],
  "Figures": [{"figuresType": ["Figure1", "Figure2", "Figure3"]}], "FiguresPool": ["Figure1", "Figure2", "Figure3"],
  "WaveInfos": [{"entrances": [{"StartIndex": [4, 9], "SpawnInfos": [{"SpawnRate": 0.5, "EnemyInfos": [
    {"Type": "Soldier2", "Amount": 4}, {"Type": "Soldier3", "Amount": 6}, {"Type": "Soldier4", "Amount": 6}]}]}]}]
})";

/// One run of the game on one kind of screen, and the pictures taken of it.
class Shoot {
public:
    Shoot(const SessionOptions& options, std::filesystem::path folder, std::string device)
        : _session(options), _folder(std::move(folder)), _device(std::move(device)) {
        // These go in before a subject starts the game, so that hints count as seen and do not
        // cover the pictures.
        for (const char* seenHint : {"BTN", "hardLvlInfo", "speedTut"}) _session.Set(seenHint, 1);
        _session.Set("BoosterTutorials", 3);
    }

    void Lesson() {
        Play("start\nwait 1.6");
        Take("lesson-text");
        Play("tap Continue\ntap Continue\nwait 1.2");
        Take("lesson-hand");
    }

    /// The board as the good player has built it for the last wave, and that wave.
    void Skin(const std::string& name, const std::function<bool(int, const LevelInfo&)>& wearsIt) {
        _session.Start();
        // Level numbers start at 1 and the list at 0, so level 6 is read from index 5. Multiples
        // of 5 are passed over before the predicate is asked. If no level qualifies, at() throws
        // instead of the search running on.
        int level = 6;
        while (level % 5 == 0 || !wearsIt(level, *LevelFiles::All().at(level - 1))) ++level;
        _session.Set("Level", level);
        _session.Restart();
        const auto isLastWave = [] {
            return IsInLevel() && EnemySpawner::CurrrentWave() == EnemySpawner::WaveAmount();
        };
        // Stops as the last wave comes up, with the board built by then. The second PlayLevel
        // carries on from this point into the battle.
        _player.PlayLevel(1, isLastWave);
        _session.Wait(2.2f);
        Take(name + "-building");
        _player.PlayLevel(1, [] { return Phase() == "battle"; });
        _session.Wait(7);
        Take(name + "-battle");
    }

    void Towers() {
        StartStaged(_session, TowerYard);
        constexpr int Pillar = 13;
        const Vec2i places[] = {{3, 7}, {5, 7}, {3, 5}, {5, 5}};
        // Level n stands on places[n - 1], so level 1 is at (3, 7) and level 4 at (5, 5). The two
        // level 5 figures below name their module.
        for (int level = 1; level <= 4; ++level) StandFigure(Pillar, places[level - 1], level);
        StandFigure(Pillar, {1, 4}, 5, AttackModuleType::Mortar);
        StandFigure(Pillar, {5, 3}, 5, AttackModuleType::Tesla);
        Play("wait 2");
        Take("towers");
        Play("tap Battle\nwait 6");
        Take("towers-firing");
    }

    void Panels() {
        // With none of these boosters left, the tap on AddNewBlock brings up the refill panel.
        // Each panel is closed again before the next one is opened.
        _session.Set("NewBlockBooster", 0);
        Play("set Level 9\nstart\nwait 2.5\ntap AddNewBlock\nwait 0.6");
        Take("refill");
        Play("tap CloseRefill\ntap Settings\nwait 0.6");
        Take("settings");
        Play("tap CloseSettings");
        GamePlayPanelUI& hud = *GamePlayPanelUI::Instance;
        TakeShown("free-blocks", *hud.warningPanel);
        TakeShown("hard-hint", *hud.newBlocksPanel);
        NoPlacePopupManager::Instance->Show();
        Play("wait 0.8");
        Take("table-full");
        Play("tap NoPlaceOk\nwait 0.8");
        EventsManager::FireOnLevel5Cannon();
        Play("wait 0.6");
        Take("tower-choice");
    }

    /// The video reroll's figures, which wait above the table's full slots.
    void Rewards() {
        Play("set Level 9\nstart\nwait 2.5");
        TableController::Instance->SpawnFiguresReroll2();
        Play("wait 1.5");
        Take("reward-slots");
    }

    // One run goes through resume, defeat, revival and victory, so each step needs the one before
    // it. Wave 2 is reached first, to give the restart a game to resume.
    void Endings() {
        Play("set Level 6\nstart");
        _player.PlayLevel(1, [] { return IsInLevel() && EnemySpawner::CurrrentWave() == 2; });
        Play("wait 2\nrestart\nwait 1");
        Take("resume");
        Play("tap Resume");
        _player.PlayLevel(1, [] { return Phase() == "battle"; });
        // Damage of the full number of hearts brings the castle down however many it has left.
        Castle::GetDamage(Castle::FullHearts);
        Play("wait 2.5");
        Take("lose");
        Play("tap Revive\nwait 1");
        Take("video");
        // The revived level must be back in preparation before the player takes over and plays it
        // to the end.
        Play("until phase == preparation");
        _player.PlayLevel(1);
        Take("win");
    }

    void Menus() {
        _session.Start();
        scenes::Load(content::MainMenuScene);
        Play("wait 1");
        Take("menu");
        Play("tap Towers\nwait 0.5");
        Take("menu-towers");
        _session.Quit();
        _session.Start([] { LocalSuite::conditions.absent = true; });
        // Taken without a wait, while the game is still starting. The script then waits for the
        // Retry control before the next picture.
        Take("boot");
        Play("until controls has Retry\nwait 1");
        Take("no-connection");
    }

private:
    // Each call makes a new Script, so what carries over between calls is the state of the
    // session.
    void Play(std::string_view steps) { Script(_session, std::cout).Run(steps); }

    // Subject "towers" on device "phone" gives towers-phone.png. One JSON object per line goes to
    // the output, flushed at once, so a reader can follow the progress.
    void Take(const std::string& subject) {
        const std::string name = subject + "-" + _device;
        const std::filesystem::path file = _folder / (name + ".png");
        _session.Screenshot(file);
        std::cout << nlohmann::ordered_json{{"name", name}, {"file", file.string()}} << std::endl;
    }

    // Switches the object on directly instead of playing up to the moment that shows it, and
    // leaves it switched off.
    void TakeShown(const std::string& subject, Object& screen) {
        screen.SetActive(true);
        _session.Wait(0.5f);
        Take(subject);
        screen.SetActive(false);
    }

    // Must stay declared before the player, which is built from this session.
    Session _session;
    Player _player{_session, PlayerStyle::Good};
    std::filesystem::path _folder;
    std::string _device;
};

void TakeAll(const SessionOptions& options, const std::filesystem::path& folder, const std::string& device) {
    for (const auto subject :
         {&Shoot::Lesson, &Shoot::Towers, &Shoot::Panels, &Shoot::Rewards, &Shoot::Endings, &Shoot::Menus}) {
        (Shoot(options, folder, device).*subject)();
    }
    const std::array decades{"meadow", "desert", "snow", "autumn"};
    // Decade 0 accepts levels 6 to 9 and decade 1 levels 16 to 19, unless they are hard or bonus
    // levels.
    for (int decade = 0; decade < std::ssize(decades); ++decade) {
        Shoot(options, folder, device).Skin(decades[decade], [decade](int number, const LevelInfo& level) {
            return number / 10 == decade && number % 10 > 5 && !level.IsHardLevel && !level.IsBonusLevel;
        });
    }
    Shoot(options, folder, device).Skin("volcanic", [](int, const LevelInfo& level) { return level.IsHardLevel; });
    Shoot(options, folder, device).Skin("treasure", [](int, const LevelInfo& level) { return level.IsBonusLevel; });
}

}  // namespace

bool RunGallery(const SessionOptions& options, const std::filesystem::path& folder) {
    // A copy, so the caller's options stay as they are and its save folder is not used for the
    // pictures.
    SessionOptions fresh = options;
    fresh.saveFolder.clear();
    TakeAll(fresh, folder, "phone");
    // 1536 x 2048 beside the usual phone.
    fresh.screenSize = glm::round(Vec2(1536, 2048) * (options.screenSize.x / 1080));
    TakeAll(fresh, folder, "tablet");
    return true;
}

}  // namespace playtest
