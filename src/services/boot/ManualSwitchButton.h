/*
 * Labels itself from its Version at the start, and Switch hands that same Version to the switcher,
 * which stores it and loads the boot scene again.
 */
#pragma once

#include "engine/ui/Label.h"
#include "services/boot/FirebaseVersionDeterminer.h"
#include "services/boot/ManualTestSwitcher.h"

namespace services {

/// A tester's button that forces one variant.
class ManualSwitchButton : public Component {
public:
    ManualVersion Version = ManualVersion::Control;
    Ref<Label> Text;

    void Switch() { ManualTestSwitcher::Instance->EnableVersion(Version); }

private:
    void Start() override { Text->text = FirebaseVersionDeterminer::GetVersionText(Version); }
};

}  // namespace services
