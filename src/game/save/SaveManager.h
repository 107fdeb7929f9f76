#pragma once

#include <optional>

#include "game/save/AdditionalDataSaver.h"
#include "game/save/Saving.h"
#include "services/Prelude.h"

namespace services {
class GeneralWindow;
}

namespace game {

/// Keeps the level being played in the store, and offers it again at the next start.
///
/// A full record is written at each wave's end and after a revive, except on levels with a lesson. Until then the
/// store holds a coins-only record, so that quitting an attempt gives back the balance that it began with.
class SaveManager : public Component {
public:
    static inline Ref<SaveManager> Instance;

    Ref<GeneralWindow> Popup;
    Ref<Label> levelText;
    Ref<Label> waveText;
    Ref<Image> heartImg;

    bool CanLoad = false;                  ///< A stored level was offered at this start. It stays set after the answer.
    bool HadPreviousTableFigures = false;  ///< The level being restored brings its own table figures.
    Event<Saving> OnDidntLoad;             ///< The offer was declined.

    bool IsLoading() const { return _isLoading; }
    const AdditionalDataSaver& AdditionalData() const { return _additionalDataSaver; }

    // The stored record. A refusal is logged with its reason.

    /// The record, if it is a full one of this level and this version of the game.
    static std::optional<Saving> TryLoad();
    /// The record, if it only says what balance the level starts with.
    static std::optional<Saving> TryLoadForOnlyCoins();
    /// How many times the stored record's text has been read since the start, which reads it again only once it has
    /// changed.
    static int RecordReads();
    static bool IsVersionMismatch(const Saving& data);
    static bool IsTutorialLevel();
    static void DeleteSaving();
    static void DiscardDamaged(const std::exception& fault);
    /// Makes the present balance that of the stored level and of its start, for the coin cheats.
    static void SaveLevelCoins();

    // The two answers to the offer (SaveManagerResume.cpp). Only the first one given counts.

    void Load();
    void DontLoad();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    Routine Begin();
    static void LoadLevelCoinsIfHas();
    void SaveCoinsIfNoLoadData() const;
    void DeleteSavingAndSaveCoins();
    void Save() const;
    void SaveWithDelay();
    void SaveOnlyCoinsAndDifficulty() const;
    void ForRevive();
    static void FullHealthOfLastSaving();
    Saving GatherData() const;
    void GatherCoinsAndDifficulty(Saving& data) const;

    void CheckLoad();
    Routine HoldBackHardLevelAlert();
    static void ShowHardLevelAlertIfNeeded();
    /// The record on offer, if the offer is still open.
    std::optional<Saving> CloseOffer();

    AdditionalDataSaver _additionalDataSaver;
    int _levelCoins = 0;  ///< The balance that the level started with.
    bool _justRevived = false;
    bool _isOfferOpen = false;
    bool _isLoading = false;
};

}  // namespace game
