#pragma once

#include "services/Prelude.h"

namespace services {

/// Holds two sceneries for an A/B test. No test chooses between them at present, so both stay hidden.
class FirebaseEnvironmentSwitcher : public Component {
public:
    Ref<Object> AVersion;
    Ref<Object> BVersion;

private:
    void Start() override {
        AVersion->SetActive(false);
        BVersion->SetActive(false);
    }
};

}  // namespace services
