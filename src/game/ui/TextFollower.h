#pragma once

#include "engine/ui/Label.h"
#include "services/Prelude.h"

namespace game {

/// Keeps the label on its object saying what another label says.
class TextFollower : public Component {
public:
    Ref<Label> followedLabel;

private:
    void OnCreate() override { followerLabel = GetObject().Get<Label>(); }
    void Update() override { followerLabel->text = followedLabel->text; }

    Ref<Label> followerLabel;
};

}  // namespace game
