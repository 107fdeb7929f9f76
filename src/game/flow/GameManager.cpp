/*
 * Sets up a level when its scene loads, and leaves it by loading the scene again. `OnCreate`
 * clears the static state before anything listens; `Start` then hooks the mission events, starts
 * or resumes the level and shows its skin. `OnGameStarted` is held back while a stored level waits
 * to be resumed or declined. The restart methods differ in what they report and reset, but all end
 * in `ReloadScene`.
 */
#include "game/flow/GameManager.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "game/enemies/EnemiesList.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/paths/PortalList.h"
#include "game/save/SaveManager.h"
#include "game/table/TableController.h"
#include "services/remote/FirebaseManager.h"
#include "services/sound/SoundManager.h"
#include "services/time/TimeManager.h"

namespace game {
namespace {

const StaticReset reset(GameManager::reviveCount, GameManager::Level);

int DecadeEnvironment() {
    // Level 37 gives 3 % 4 = 3, and level 40 gives 4 % 4 = 0, the first skin again.
    return LevelData::Level() / 10 % 4;
}

void Show(const EnvironmentInfo& skin, bool shown) {
    std::vector objects{skin.BG, skin.Ambient, skin.Ground};
    objects.insert(objects.end(), skin.Table.begin(), skin.Table.end());
    for (const Ref<Object>& object : objects) {
        // A skin may leave some of its objects unset.
        if (object) object->SetActive(shown);
    }
}

void ReloadScene() {
    // Enemies and path data are static and would otherwise outlast the scene they belong to.
    EnemySpawner::enemies.clear();
    MyPath::ClearDatas();
    scenes::Load(scenes::ActiveIndex());
}

}  // namespace

void GameManager::OnCreate() {
    Instance = this;
    GInstance = this;
    log::Message("Initing game manager 3");
    InitializeAwake();
}

void GameManager::InitializeAwake() {
    // Must come before any `Add` on the bus, such as the one below, or that listener would be
    // dropped.
    EventsManager::Initialize();
    PortalList::Initialize();
    EnemiesList::Initialize();
    MyPath::ClearSpecialCells();
    EventsManager::OnAddFigureToGrid.Add(this, &MyPath::CheckIsFiguresOnSpecialCells);
    EventsProxy::CreateProxyFrom(EventsManager::NamedMembers());
    log::Message("created proxy for events");
    TimeManager::Initialize();
    Level = LevelData::Level();
}

void GameManager::Start() {
    ShowVersion();
    // Must precede `InitializeStart`, which may invoke `OnGameStarted` at once; `StartMission`
    // would miss it.
    HookMissionEvents();
    InitializeStart();
    InitializeEnvironment();
    SoundManager::Instance->Initialize();
}

void GameManager::InitializeStart() {
    EventsManager::FireOnGameStart();
    if (SaveManager::Instance->CanLoad) {
        SaveManager::Instance->OnDidntLoad.Add(this, &GameManager::Decline);
        EventsManager::OnWaveLoaded.Add(this, [this] { OnGameStarted.Invoke(); });
        return;
    }
    // Reads what the last game left behind, so it must run before `OnGameStarted` leads
    // `StartMission` to overwrite it.
    HandlePreviousGameEvent();
    OnGameStarted.Invoke();
}

void GameManager::Decline(const Saving& saving) {
    // A save at wave 5 is reported as abandoned in wave 4. A save at wave 1 gives 0, which
    // `AtWave` raises to 1.
    FirePreviousGameMissionAbandon(saving.Wave - 1);
    OnGameStarted.Invoke();
}

void GameManager::Update() {
    // A frame of 0.02 s at a game speed of 2 moves these tweens on by 0.04 s.
    tween::AdvanceManual(Time::Delta() * TimeManager::Time());
}

void GameManager::InitializeEnvironment() {
    _environmentId = GetEnvironmentIndex();
    // All skins are hidden before one is shown, so an object shared by two skins ends up visible.
    for (const EnvironmentInfo& skin : _environmentInfo) Show(skin, false);
    Show(_environmentInfo.at(_environmentId), true);
}

int GameManager::GetEnvironmentIndex() {
    if (EnemySpawner::IsHardLevel()) return HardEnvironment;
    return EnemySpawner::IsBonusWave() ? BonusEnvironment : DecadeEnvironment();
}

const EnvironmentInfo& GameManager::BrickEnvironment() const {
    // The bonus test comes first here, whereas `GetEnvironmentIndex` lets a hard level win.
    return _environmentInfo.at(EnemySpawner::IsBonusWave() ? BonusEnvironment : GetEnvironmentIndex());
}

std::shared_ptr<Material> GameManager::BrickDefaultMaterial() const {
    return BrickEnvironment().BricksMaterial;
}

std::shared_ptr<Material> GameManager::BrickBlackDefaultMaterial() const {
    return BrickEnvironment().BricksMaterialBlack;
}

void GameManager::ShowVersion() {
    apkVersion->text = fmt::format("Version: {}{}", build::Version, GetVersionCode());
}

std::string GameManager::GetVersionCode() const {
    if (!FirebaseManager::Instance) return {};
    switch (FirebaseManager::Instance->manualVersion) {
        case ManualVersion::A: return "a";
        case ManualVersion::B: return "b";
        case ManualVersion::C: return "c";
        case ManualVersion::D: return "d";
        default: return "m";
    }
}

int GameManager::Id() const {
    return settings::GetInt("IndexScreen", 1);
}

void GameManager::SetId(int id) {
    settings::SetInt("IndexScreen", id);
}

void GameManager::TryAgain() {
    tween::KillAll();
    // The report measures the live level, so it must precede the reload, which clears enemies and
    // paths.
    ReportFailure();
    ReloadScene();
}

void GameManager::Restart() {
    tween::KillAll();
    ReportAbandon();
    EventsManager::FireOnLevelRestart();
    ReloadScene();
}

void GameManager::RestartLevel() {
    tween::KillAll();
    TableController::ResetFreeRerollLimit();
    // Static, so the reload alone would keep the count.
    reviveCount = 0;
    ReloadScene();
}

}  // namespace game
