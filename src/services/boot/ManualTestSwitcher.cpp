/*
 * Puts a variant in force by turning on the remote service's manual mode and giving it that
 * variant's data. Init does this for the stored name, while EnableVersion does it for a chosen one
 * and then loads the boot scene, so that the boot loader reads the name Apply has just stored.
 */
#include "services/boot/ManualTestSwitcher.h"

#include "engine/scene/Scenes.h"
#include "services/boot/FirebaseInitializationWaiter.h"
#include "services/bridge/EventsProxy.h"
#include "services/bridge/IGameManager.h"
#include "services/remote/FirebaseManager.h"
#include "services/storage/DataSaver.h"

namespace services {
namespace {

constexpr int BootSceneIndex = 1;

}  // namespace

ManualVersion ManualTestSwitcher::GetVersion(std::string_view variantKey) {
    // The index becomes the enumeration value, so the order must be that of ManualVersion.
    // "variantb_2" matches at index 2; "VariantB" matches nothing and gives control, which is why
    // callers lower the case first.
    constexpr std::array Prefixes{"control", "varianta", "variantb", "variantc", "variantd"};
    for (std::size_t i = 0; i < Prefixes.size(); ++i) {
        if (variantKey.starts_with(Prefixes[i])) return static_cast<ManualVersion>(i);
    }
    log::Error("Couldn't find version for {}, retrieving control", log::Printable(variantKey));
    return ManualVersion::Control;
}

void ManualTestSwitcher::OnCreate() {
    Instance = this;
    Init();
}

void ManualTestSwitcher::Start() {
    if (IGameManager::GInstance->IsDebuggable()) ShowEnable();
    EventsProxy::OnDebuggableEnabled()->Add(this, &ManualTestSwitcher::ShowEnable);
}

void ManualTestSwitcher::Init() {
    // Without a FirebaseManager the flag stays clear, so a later call can still do the work.
    if (_inited || !FirebaseManager::Instance) return;
    _inited = true;
    if (!FirebaseManager::Instance->UsingVariant()) return;
    const ManualVersion version = GetVersion(FirebaseInitializationWaiter::SavedVariant());
    Apply(version);
    log::Message("Enabled manual version: {}", NameOf(version));
}

void ManualTestSwitcher::EnableVersion(ManualVersion version) {
    Apply(version);
    tween::KillAll();
    OnLeavingLevel.Invoke();
    scenes::Load(BootSceneIndex);
}

void ManualTestSwitcher::Apply(ManualVersion version) {
    FirebaseManager& service = *FirebaseManager::Instance;
    if (!service.ManualModeEnabled()) service.EnableManualMode(CurrentTestName);
    log::Message("Enabled Version: {}", NameOf(version));

    const auto entry = std::ranges::find(Test, version, &ManualTestData::Version);
    // With no entry for the version, the stored name and the manual data stay as they were, though
    // manual mode is already on.
    if (entry == Test.end()) return log::Error("Data for {} not found. Skipping", NameOf(version));
    DataSaver::Save(FirebaseInitializationWaiter::VariantKey(), entry->VersionName);
    service.SetManualData(entry->Data);
    service.SetManualVersion(version, entry->VersionName);
}

void ManualTestSwitcher::ShowEnable() {
    for (const Ref<Object>& object : ToEnable) {
        if (object) object->SetActive(true);
    }
}

}  // namespace services
