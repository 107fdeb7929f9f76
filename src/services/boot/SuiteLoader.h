#pragma once

#include "engine/scene/Scenes.h"
#include "services/suite/PelkoCore.h"

namespace services {

/// The loading scene: gives the publisher's suite some time to get ready, then hands over to the boot scene.
class SuiteLoader : public Component {
public:
    std::string nextScene;
    float patience = 0;  ///< Seconds.

private:
    void Update() override {
        _waited += Time::UnscaledDelta();
        if (PelkoCore::IsInitialized() || _waited >= patience) scenes::Load(nextScene);
    }

    float _waited = 0;
};

}  // namespace services
