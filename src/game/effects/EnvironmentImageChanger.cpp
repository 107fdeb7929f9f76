/*
 * Picks an image's sprite by skin and controls its turn mark, letting calls made before Start win
 * over the default.
 */
#include "game/effects/EnvironmentImageChanger.h"

#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"

namespace game {

// Does nothing if a sprite was already shown, and leaves a renderer disabled earlier as it is.
void EnvironmentImageChanger::Start() {
    if (_wasShown) return;
    if (Rotation) Rotation->SetActive(false);
    if (!_disabledRenderer) SetSprite();
}

void EnvironmentImageChanger::Show(bool withMark) {
    _wasShown = true;
    _disabledRenderer = false;
    Renderer->SetEnabled(true);
    SetNoRotation(withMark);
    // The index is capped by the size of the list chosen here, so the two lists may differ in
    // length.
    const std::vector<std::string>& sprites = CanChangeByCount && _is3 ? Environments3 : Environments;
    Renderer->sprite = sprites.at(std::min<std::size_t>(GameManager::GetEnvironmentIndex(), sprites.size() - 1));
}

void EnvironmentImageChanger::DisableRenderer() {
    _disabledRenderer = true;
    Renderer->SetEnabled(false);
    if (Rotation) Rotation->SetActive(false);
}

void EnvironmentImageChanger::SetNoRotation(bool shown) {
    const int level = LevelData::Level();
    // Returns without touching the mark, which stays hidden as Start left it.
    if (!Rotation || level <= 2 || (level == 10 && EnemySpawner::CurrrentWave() == 1)) return;
    _isRotation = shown;
    Rotation->SetActive(shown);
}

}  // namespace game
