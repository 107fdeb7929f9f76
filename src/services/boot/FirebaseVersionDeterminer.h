#pragma once

#include "services/Prelude.h"
#include "services/remote/ManualVersion.h"

namespace services {

class ManualTestSwitcher;

/// Shows testers which variant is in force, and reports the player's cohort once in a run of the app. It has to be
/// active for every player; only its label is hidden.
class FirebaseVersionDeterminer : public Component {
public:
    Ref<Label> Text;
    Ref<ManualTestSwitcher> TestSwitcher;

    static std::string GetVersionText(ManualVersion version);
    /// With an empty name or cohort nothing is sent, and a later call may still send.
    static void SendPelkoAbCohortEvent(const std::string& name, const std::string& cohort);
    /// For the experiment that the remote configuration names.
    static void SendPelkoAbCohortEvent();

    void UpdateTestText();
    std::string GetManualVersion() const;

private:
    void OnCreate() override;
    void Inited();
    void ValuesUpdated();
    void ChangedManualVersion() { UpdateTestText(); }
};

}  // namespace services
