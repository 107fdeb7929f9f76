/*
 * Picks the game scene from a stored variant name, and first waits for a name if the settings hold
 * none for this app version. Start either loads at once or starts a clock and subscribes to the
 * remote service; after that, arriving values, the time-out in Update or a retry lead on to the
 * load. The name travels through the settings under VariantKey, so a step that stores it has to
 * run before GetSavedVersion.
 */
#include "services/boot/FirebaseInitializationWaiter.h"

#include <algorithm>

#include "engine/core/BuildInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "services/boot/ManualTestSwitcher.h"
#include "services/remote/FirebaseManager.h"
#include "services/storage/DataSaver.h"
#include "services/utils/LowerCase.h"
#include "services/windows/Window.h"

namespace services {

std::string FirebaseInitializationWaiter::VariantKey() {
    // Version 1.4.2 gives firebase_1_4_2_variant, so after an app update the lookup uses a new key
    // and does not find the variant stored by the previous version.
    std::string version = build::Version;
    std::ranges::replace(version, '.', '_');
    return "firebase_" + version + "_variant";
}

std::string FirebaseInitializationWaiter::SavedVariant() {
    return LowerCase(settings::GetString(VariantKey(), "control"));
}

std::string FirebaseInitializationWaiter::GetSavedVersion() const {
    const std::string variant = SavedVariant();
    const ManualVersion version = ManualTestSwitcher::GetVersion(variant);
    log::Message("Saved version {}", NameOf(version));
    // Only B has a scene of its own; A, C and D load ControlVersion too.
    const std::string& scene = version == ManualVersion::B ? BVersion : ControlVersion;
    log::Message("Loading {}, from {} (original: {})", scene, NameOf(version), log::Printable(variant));
    return scene;
}

void FirebaseInitializationWaiter::Start() {
    const bool stored = settings::Has(VariantKey());
    log::Message("not inited firebase ever: {}", ConfigText(!stored));
    log::Message("Variant key: '{}'", log::Printable(settings::GetString(VariantKey(), "not inited'")));
    if (stored) {
        log::Message("Using {} as variant", log::Printable(settings::GetString(VariantKey(), "control")));
        FirebaseManager::Instance->UseVariant();
        scenes::Load(GetSavedVersion());
        return;
    }
    // Has to come before FinishedIniting, which may go straight on to OnValuesUpdated and stop the
    // clock; started afterwards, it would keep counting after the load was requested.
    RestartClock();
    if (FirebaseManager::Inited()) {
        log::Message("Firebase inited, initing");
        FinishedIniting();
    } else {
        FirebaseManager::Instance->OnInited.Add(this, &FirebaseInitializationWaiter::FinishedIniting);
    }
}

void FirebaseInitializationWaiter::RestartClock() {
    _waitTime = 0;
    _counting = true;
}

void FirebaseInitializationWaiter::FinishedIniting() {
    FirebaseManager::Instance->OnValuesUpdated.Add(this, &FirebaseInitializationWaiter::OnValuesUpdated);
    // The subscription alone would miss values that came in earlier, so those are handled at once.
    if (FirebaseManager::ReceivedFirstValues()) return OnValuesUpdated();
    log::Message("Waiting for first values");
}

void FirebaseInitializationWaiter::Update() {
    if (!_counting) return;
    _waitTime += Time::Delta();
    if (_waitTime < static_cast<float>(WaitSecondsToFinishInitialization)) return;
    // Stopped first, so that the time-out is handled once for each RestartClock and not again on
    // every later frame.
    _counting = false;
    WaitTimeElapsed();
}

void FirebaseInitializationWaiter::WaitTimeElapsed() {
    // The subscriptions stay in place, so values that arrive while the popup is open still load
    // the scene.
    if (ShowPopup) return Popup->OpenWindow();
    SetVersionToControl();
    FirebaseManager::Instance->UseVariant();
    OnValuesUpdated();
}

void FirebaseInitializationWaiter::OnValuesUpdated() {
    log::Message("First values received. Loading");
    if (!ShowPopup) StoreReceivedVariant();
    // Popup is read here even when ShowPopup is off, so it has to be set in both cases.
    if (Popup->Opened) Popup->ForceClose();
    _counting = false;
    const std::string scene = GetSavedVersion();
    log::Message("Loading scene {}", scene);
    scenes::Load(scene);
}

void FirebaseInitializationWaiter::StoreReceivedVariant() {
    const std::string variant = FirebaseManager::Instance->GetString("experiment_variant", "control");
    // A name of up to three characters counts as no answer: "b" stores control, while "VariantB"
    // is stored as received and put in lower case when SavedVariant reads it.
    if (variant.size() > 3) {
        DataSaver::Save(VariantKey(), variant);
        log::Message("Got key: '{}', saved", log::Printable(variant));
    } else {
        log::Error("Couldn't get variant: '{}', returning to usual", log::Printable(variant));
        SetVersionToControl();
    }
}

void FirebaseInitializationWaiter::SetVersionToControl() {
    DataSaver::Save(VariantKey(), "control");
}

// Resumes at the step that was not reached: back to the suite's scene, then initialization, then a
// fetch. A fetch that is already running is left to finish when no values have come yet.
void FirebaseInitializationWaiter::TryAgain() {
    log::Message("Trying again");
    Popup->CloseWindow();
    FirebaseManager& service = *FirebaseManager::Instance;
    if (!service.PelkoInitialized()) {
        log::Message("Returning to Pelko loading scene");
        scenes::Load(PelkoScene);
        return;
    }
    // Also while a fetch is under way: should that one fail, the popup has to come back.
    RestartClock();
    if (!FirebaseManager::Inited()) {
        log::Message("Not inited, waiting for firebase");
        service.Initialize();
    } else if (FirebaseManager::ReceivedFirstValues()) {
        log::Message("Received values, but for some reason didn't finish values update");
        service.FetchDataAsync();
    } else {
        if (!service.IsFetchingData()) service.FetchDataAsync();
        log::Message("Not received values, waiting for firebase");
    }
}

}  // namespace services
