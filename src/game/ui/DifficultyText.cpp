/*
 * Fills three labels at the start and again whenever the difficulty changes; a new win streak
 * alone does not refresh them.
 */
#include "game/ui/DifficultyText.h"

#include "engine/ui/Label.h"
#include "game/levels/Difficulty.h"
#include "game/levels/EnemySpawner.h"
#include "services/storage/DataSaver.h"

namespace game {

void DifficultyText::Start() {
    game::Difficulty::Instance->OnDifficultyChanged.Add(this, &DifficultyText::UpdateDifficulty);
    UpdateDifficulty();
}

void DifficultyText::UpdateDifficulty() {
    // Before wave 2 the ratio is shown as 1, that is 100%, whatever the stored value. Later a
    // ratio of 1.25 reads 125%.
    const float ratio = EnemySpawner::CurrrentWave() < 2 ? 1 : game::Difficulty::Instance->DifficultyRatio;
    const DifficultyType type = Difficulty->Type();
    _DifficultyText->text = fmt::format("Difficulty: {:.0f}%", std::round(ratio * 100));
    levelType->text = fmt::format("Level: {}", NamesOf(type).at(static_cast<int>(type)));
    winStreakText->text = fmt::format("WinStreak: {}", DataSaver::Load("win_streak", 0));
}

}  // namespace game
