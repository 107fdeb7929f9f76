#pragma once

#include "services/remote/FirebaseManager.h"

namespace services {

/// The place for the installation's token in the QA mode. No token is ever issued, so it only logs the service's state.
class FirebaseTokenText : public Component {
public:
    void UpdateTokenText() {}

private:
    void Start() override {
        log::Message("{}", FirebaseManager::Inited() ? "Firebase inited, initing" : "Firebase not inited, waiting");
    }
};

}  // namespace services
