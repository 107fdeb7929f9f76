#pragma once

#include "services/Prelude.h"

namespace game {

class Difficulty;

/// A developer's read-out of the difficulty ratio, the level's difficulty and the win streak.
class DifficultyText : public Component {
public:
    Ref<game::Difficulty> Difficulty;
    Ref<Label> _DifficultyText;
    Ref<Label> levelType;
    Ref<Label> winStreakText;

    void UpdateDifficulty();

private:
    void Start() override;
};

}  // namespace game
