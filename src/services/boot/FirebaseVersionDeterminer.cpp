/*
 * Writes the variant in force on a label and sends the experiment name and cohort to analytics.
 * OnCreate takes one of three ways: a stored variant is reported at once, an initialized service
 * leads straight to Inited, and otherwise the OnInited event does so later. Inited then uses the
 * values already present or waits for an update. A flag shared by all instances limits the cohort
 * to one send.
 */
#include "services/boot/FirebaseVersionDeterminer.h"

#include "engine/core/StaticReset.h"
#include "engine/ui/Label.h"
#include "services/boot/ManualTestSwitcher.h"
#include "services/remote/FirebaseManager.h"
#include "services/suite/PelkoAnalytics.h"

namespace services {
namespace {

// Kept at file scope and not in the component, so that a determiner created again with a later
// scene does not send a second time.
bool isAbCohortSent = false;
const StaticReset reset(isAbCohortSent);

std::string Remote(std::string_view key) {
    // The empty default makes a key without a value fail IsComplete, so nothing is sent for it.
    return FirebaseManager::Instance->GetString(key, "");
}

/// Logs when it is not.
bool IsComplete(const std::string& name, const std::string& variant) {
    if (!name.empty() && !variant.empty()) return true;
    log::Message(
        "Couldn't get experiment name or variant. AbCohort will not be set to PelkoAnalytics. name: '{}', variant: "
        "'{}'",
        log::Printable(name), log::Printable(variant));
    return false;
}

}  // namespace

std::string FirebaseVersionDeterminer::GetVersionText(ManualVersion version) {
    if (version == ManualVersion::Control) return "control";
    // The comparison relies on A to D standing in a row in the enumeration. A value outside it,
    // such as 9, gives "Couldn't get 9".
    if (version >= ManualVersion::A && version <= ManualVersion::D) return fmt::format("variant {}", NameOf(version));
    return fmt::format("Couldn't get {}", static_cast<int>(version));
}

void FirebaseVersionDeterminer::SendPelkoAbCohortEvent(const std::string& name, const std::string& cohort) {
    if (isAbCohortSent || !IsComplete(name, cohort)) return;
    log::Message("Adding ab_cohort with {}: {}", log::Printable(name), log::Printable(cohort));
    PelkoAnalytics::AbCohort(name, cohort);
    isAbCohortSent = true;
}

void FirebaseVersionDeterminer::SendPelkoAbCohortEvent() {
    SendPelkoAbCohortEvent(Remote("experiment_name"), Remote("experiment_variant"));
}

void FirebaseVersionDeterminer::OnCreate() {
    const Ref<FirebaseManager> service = FirebaseManager::Instance;
    if (!service) return log::Error("Firebase Manager is null. Make sure you loaded from FirebaseInit scene");
    service->OnChangedManualVersion.Add(this, &FirebaseVersionDeterminer::ChangedManualVersion);
    // Applies the stored variant before its names are read below. If the switcher has already done
    // so in its own OnCreate, this call does nothing.
    TestSwitcher->Init();

    if (service->UsingVariant()) {
        log::Message("{}: {}", service->ManualTestName(), GetManualVersion());
        SendPelkoAbCohortEvent(service->ManualTestName(), GetManualVersion());
        UpdateTestText();
    } else if (FirebaseManager::Inited()) {
        log::Message("Firebase inited, initing");
        Inited();
    } else {
        Text->text = "Firebase not inited, waiting";
        log::Message("{}", Text->text);
        service->OnInited.Add(this, &FirebaseVersionDeterminer::Inited);
    }
}

void FirebaseVersionDeterminer::Inited() {
    // Stays subscribed after the first values, so ValuesUpdated can run many times: the label
    // follows each update, while the flag holds back a second cohort event.
    FirebaseManager::Instance->OnValuesUpdated.Add(this, &FirebaseVersionDeterminer::ValuesUpdated);
    if (FirebaseManager::ReceivedFirstValues()) {
        log::Message("Already received first values, updating");
        Text->text = "has values, updating";
        ValuesUpdated();
    } else {
        log::Message("Waiting for first values");
        Text->text = "waiting for update";
    }
}

void FirebaseVersionDeterminer::ValuesUpdated() {
    log::Message("Determining version");
    SendPelkoAbCohortEvent();
    UpdateTestText();
}

void FirebaseVersionDeterminer::UpdateTestText() {
    // A forced or stored variant takes precedence here: in manual mode the experiment's remote
    // names are not looked at.
    if (FirebaseManager::Instance->ManualModeEnabled()) {
        Text->text = GetManualVersion();
        return;
    }
    const std::string name = Remote("experiment_name");
    const std::string variant = Remote("experiment_variant");
    // The name is not shown but must be there: an empty name with "variantb" gives the long
    // message, not "variantb".
    Text->text = IsComplete(name, variant)
                     ? variant
                     : fmt::format("Couldn't get experiment name or variant. name: '{}', variant: '{}'", name, variant);
}

std::string FirebaseVersionDeterminer::GetManualVersion() const {
    return FirebaseManager::Instance->FoundTestVersionName();
}

}  // namespace services
