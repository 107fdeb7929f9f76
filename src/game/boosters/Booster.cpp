/*
 * Runs a booster button from its first frame to its refill. Start either locks the button or
 * subscribes it to the events that cover and uncover it, depending on the level and on whether the
 * booster belongs to the wave or to the preparation before it. A tap fires the effect and then
 * takes one use from the count, which lives in Data and is reached through a table of function
 * pointers. The refill panel pauses the game, and each way of closing it passes through HidePanel,
 * which resumes it.
 */
#include "game/boosters/Booster.h"

#include "engine/tween/Motion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/Data.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "game/table/TableController.h"
#include "services/ads/AdsContainer.h"
#include "services/remote/FirebaseManager.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"

namespace game {
namespace {

// Ties a booster to its stored count through a getter and a setter, so the rest of the code needs
// no switch over the type.
struct Kind {
    int firstLevel;
    const char* placement;
    int (*count)();
    void (*setCount)(int);
};

// Rows are indexed by the value of BoosterType, so Freeze, with value 2, reads the third row and
// opens on level 18. A new type needs its row at the matching place; at() throws for a value
// beyond the table.
const Kind& KindOf(BoosterType type) {
    static constexpr std::array<Kind, 4> Kinds{{
        {8, "LV2Block_Booster", Data::NewBlockBooster, Data::SetNewBlockBooster},
        {13, "ATKSpeedX2_Booster", Data::CannonBoost, Data::SetCannonBoost},
        {18, "Freeze_Booster", Data::FreezeBooster, Data::SetFreezeBooster},
        {8, "NewCannon_Booster", Data::NewCannon, Data::SetNewCannon},
    }};
    return Kinds.at(static_cast<std::size_t>(type));
}

void PlayClick() {
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
}

}  // namespace

int Booster::FirstLevel(BoosterType type) {
    return KindOf(type).firstLevel;
}

void Booster::Start() {
    _shine.Start(shineMat);
    EventsManager::OnWaveStart.Add(this, [this] { _isWaveStarted = true; });
    EventsManager::OnWaveEnd.Add(this, [this] { _isWaveStarted = false; });
    EventsManager::OnReviveBtn.Add(this, [this] { _isWaveStarted = false; });

    // A locked button does not subscribe to the events that cover and uncover it. A locked battle
    // booster also skips its sprite and count, while a locked preparation booster still gets both.
    if (LevelData::Level() < FirstLevel(boosterType)) {
        Lock();
        if (IsBattleBooster()) return;
    } else if (IsBattleBooster()) {
        ListenAsBattleBooster();
    } else {
        ListenAsPreparationBooster();
    }
    UpdateBoosterImg();
    // Writes the stored count back unchanged, for the sake of the text and icons that the setter
    // refreshes.
    SetBoosterCount(GetBoosterCount());
}

void Booster::UpdateBoosterImg() {
    _boosterImg->sprite = BoostersManager::SkinSprite(_boosterImgSprites);
}

void Booster::ListenAsBattleBooster() {
    EventsManager::OnWaveStart.Add(this, &Booster::OnBooster);
    for (auto* event : {&EventsManager::OnWaveEnd, &EventsManager::OnGameStart, &EventsManager::OnReviveBtn}) {
        event->Add(this, &Booster::OffBooster);
    }
}

// NewCannon depends on the figures that have been spawned, NewBlock on the state of the table, so
// each is checked again on different events. The wave events below apply to both.
void Booster::ListenAsPreparationBooster() {
    if (boosterType == BoosterType::NewCannon) {
        EventsManager::OnSpawnFigure.Add(this, &Booster::UpdateNewCannonBoosterUI);
    } else {
        for (auto* event : {&EventsManager::OnAddFigureToTable, &EventsManager::OnAddFigureToGrid,
                            &EventsManager::OnFigureLevelUp, &EventsManager::OnTableChange}) {
            event->Add(this, &Booster::CheckWithDelay);
        }
    }
    EventsManager::OnWaveStart.Add(this, &Booster::OffBooster);
    EventsManager::OnWaveEnd.Add(this, &Booster::OnBooster);
    EventsManager::OnReviveBtn.Add(this, &Booster::OnBooster);
    // Locking changes only what is shown, so the subscriptions made above already work when Unlock
    // is called later.
    if (LevelData::Level() == FirstLevel(boosterType) && Data::BoosterTutorials() == 0) Lock();
}

// The pulse starts together with a sweep and then loops without end, so later sweeps find it
// active and leave it alone.
void Booster::Update() {
    if (!shineMat || lockedImg->IsActiveInHierarchy()) return;
    if (IsInUsablePhase() && !offBooster->IsActiveSelf()) {
        if (!_shine.BeginIfDue() || _pulse.IsActive()) return;
        _pulse = tween::Scale(GetObject(), 1.07f, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    } else if (!_shine.IsAtRest()) {
        _shine.Rest();
        tween::Kill(GetObject());
        tween::Scale(GetObject(), 1, 0.2f);
    }
}

bool Booster::IsBattleBooster() const {
    return boosterType == BoosterType::CannonBoost || boosterType == BoosterType::Freeze;
}

void Booster::SetLocked(bool locked) {
    lockedImg->SetActive(locked);
    countBadge->SetActive(!locked);
}

int Booster::GetBoosterCount() const {
    return KindOf(boosterType).count();
}

// Stores the count before refreshing, because UpdateButtons and OffBooster read it back from Data
// instead of taking it as an argument.
void Booster::SetBoosterCount(int count) {
    KindOf(boosterType).setCount(count);
    boosterCountText->text = std::to_string(count);
    count != 0 ? UpdateButtons() : addIcon->SetActive(true);
}

bool Booster::GetBoosterStats() const {
    return (boosterType == BoosterType::CannonBoost && BoostersManager::IsCannonBoost()) ||
           (boosterType == BoosterType::Freeze && BoostersManager::IsFreezeBoost());
}

// With no uses left it shows addIcon instead of offBooster, so the way to a refill stays open
// outside the usable phase too.
void Booster::OffBooster() {
    (GetBoosterCount() <= 0 ? addIcon : offBooster)->SetActive(true);
}

void Booster::UpdateButtons() {
    if (GetBoosterCount() == 0) return;
    if (!IsInUsablePhase()) OffBooster();
    addIcon->SetActive(false);
}

// The table must have exactly 3 open sensors; with 2 or 4 the button is covered even during
// preparation.
void Booster::SetNewBlockBoosterState() {
    const bool usable = IsInUsablePhase() && TableController::Instance->OpenSensors().size() == 3;
    usable ? OnBooster() : OffBooster();
}

// Checks at once and again 0.1 seconds later, so a table that settles shortly after the event
// still ends up shown correctly.
void Booster::CheckWithDelay() {
    SetNewBlockBoosterState();
    tween::DelayedCall(this, 0.1f, [this] { SetNewBlockBoosterState(); });
}

void Booster::UpdateNewCannonBoosterUI() {
    const bool usable = IsInUsablePhase() && CanWork();
    usable ? OnBooster() : OffBooster();
}

// For NewCannon the question has a side effect: it picks a new brick and stores it for the effect
// to use. The two battle boosters get true without any check.
bool Booster::CanWork() {
    if (boosterType == BoosterType::NewCannon) return BoostersManager::instance->CanPasteNewCannon();
    return boosterType != BoosterType::NewBlock || TableController::Instance->SlotForNewBlock();
}

// A tap while this booster's own boost is running returns early, so no use is spent on it. CanWork
// comes directly before the effect because it chooses the brick for NewCannon. When the booster
// cannot work the count stays as it is; NewCannon is then covered, while NewBlock with uses left
// stays as it was.
void Booster::OnClick() {
    PlayClick();
    if (GetBoosterStats()) return;
    const int count = GetBoosterCount();
    if (count > 0 && CanWork()) {
        _onClick.Invoke();
        SetBoosterCount(count - 1);
    } else if (count <= 0 || boosterType == BoosterType::NewCannon) {
        OffBooster();
    }
}

void Booster::OnClickAddIcon() {
    PlayClick();
    TimeManager::Pause();
    getFreeBoosterPanel->SetActive(true);
    // One of the two buttons is shown, never both. With the remote flag on and a price of 100, a
    // player with 100 coins is offered the purchase and one with 99 the video.
    const bool forCoins =
        FirebaseManager::Instance->GetBool("booster_with_money", false) && MoneyData::Amount() >= boosterPrice;
    getBtn->SetActive(forCoins);
    getFreeBtn->SetActive(!forCoins);
}

// Does not check the balance itself; that was done when the panel opened and chose this button.
void Booster::GetWithMoney() {
    MoneyData::Spend(static_cast<int>(boosterPrice), fmt::format("Get_{}", KindOf(boosterType).placement));
    ClosePanelWithAnimation(1);
}

// The flag is cleared first so that a reward from an earlier video cannot count again. The first
// callback only records the reward; the second closes the panel and gives 2 uses if the flag is
// set by then, otherwise none.
void Booster::BoosterRewarded() {
    _videoWatched = false;
    AdsContainer::Instance->ShowRewarded(
        this, KindOf(boosterType).placement, [this] { _videoWatched = true; },
        [this] { _videoWatched ? ClosePanelWithAnimation(2) : ClosePanel(); }, AdsContainer::GetRvData());
}

void Booster::HidePanel() {
    PlayClick();
    TimeManager::Resume();
    getFreeBoosterPanel->SetActive(false);
}

void Booster::ClosePanel() {
    HidePanel();
    UpdateButtons();
}

// A stored count below 0 is raised to 0 first, so -1 with 2 new uses becomes 2. The text on the
// button keeps the old number until ShowRefill runs 1.3 seconds later, on a clock that game speed
// does not affect.
void Booster::ClosePanelWithAnimation(int uses) {
    // Stored now, so that no reload during the animation can lose what was paid for.
    KindOf(boosterType).setCount(std::max(GetBoosterCount(), 0) + uses);
    HidePanel();
    rewardPanel->SetActive(true);
    _boosterIcon->SetActive(true);
    tween::DelayedCall(
        this, 1, [] { Sounds::Play(SoundTypes::BoosterGoDown, VolumeLevels::Loud); }, Clock::Unscaled);
    tween::DelayedCall(
        this, 1.3f, [this] { ShowRefill(); }, Clock::Unscaled);
}

// Adds nothing, since the new uses are already stored; it only brings the button up to date with
// them.
void Booster::ShowRefill() {
    SetBoosterCount(GetBoosterCount());
    EventsManager::FireOnBoosterIncreased();
    // Switching it off first restarts the effect if it is still active from an earlier refill.
    particle->SetActive(false);
    particle->SetActive(true);
    rewardPanel->SetActive(false);
    // SetBoosterCount looks only at the phase and never uncovers the button, so NewBlock needs its
    // table check as well.
    if (boosterType == BoosterType::NewBlock) CheckWithDelay();
    _boosterIcon->SetActive(false);
}

}  // namespace game
