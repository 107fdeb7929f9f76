#pragma once

#include "services/Prelude.h"
#include "services/remote/ManualVersion.h"

namespace services {

class Window;

/// The boot loader. It loads the game scene of the variant stored for this version of the app; without one it first
/// waits, within a time-out, for the remote configuration's first values.
class FirebaseInitializationWaiter : public Component {
public:
    int WaitSecondsToFinishInitialization = 0;
    /// On: a time-out opens `Popup`, and no variant is stored. Off: the variant at hand is stored for good.
    bool ShowPopup = true;
    Ref<Window> Popup;

    // Scene names
    std::string ControlVersion;
    std::string BVersion;
    std::string PelkoScene;

    static std::string VariantKey();
    /// In lower case; "control" when none is stored.
    static std::string SavedVariant();

    /// The name of the stored variant's scene.
    std::string GetSavedVersion() const;
    void TryAgain();

private:
    void Start() override;
    void Update() override;

    void RestartClock();
    void FinishedIniting();
    void OnValuesUpdated();
    void WaitTimeElapsed();
    static void StoreReceivedVariant();
    static void SetVersionToControl();

    bool _counting = false;
    float _waitTime = 0;
};

}  // namespace services
