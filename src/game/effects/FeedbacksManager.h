#pragma once

#include "services/Prelude.h"

namespace game {

class FeedbackPlayer;

/// Lets the player feel a hit on the castle and the arrival of a booster's block.
class FeedbacksManager : public Component {
public:
    static inline Ref<FeedbacksManager> Instance;

    Ref<FeedbackPlayer> _OnGetDamage;
    Ref<FeedbackPlayer> _OnLevel2Booster;

    static void OnLevel2Booster();

private:
    void OnCreate() override;
    void OnGetDamage();
};

}  // namespace game
