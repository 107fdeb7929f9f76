#pragma once

#include <string>
#include <vector>

#include "services/Prelude.h"

namespace game {

/// Gives an image the sprite of the level's skin. On a table slot it also shows the mark that says "tap to turn".
class EnvironmentImageChanger : public Component {
public:
    Ref<Image> Renderer;
    std::vector<std::string> Environments;   ///< By skin; the last serves for any that are missing.
    std::vector<std::string> Environments3;  ///< The same, for a table of fewer than four slots.
    bool CanChangeByCount = false;           ///< Allows `Environments3`.
    Ref<Object> Rotation;                    ///< Optional.
    bool _isRotation = false;

    /// Shows the sprite with the mark.
    void SetSprite() { Show(true); }
    /// Shows the sprite without it.
    void SetDisabled() { Show(false); }
    void DisableRenderer();
    bool IsDisabledRenderer() const { return _disabledRenderer; }
    /// Takes effect when the sprite is next shown.
    void SetCount(bool is3) { _is3 = is3; }
    /// True shows the mark, on the levels that allow turning.
    void SetNoRotation(bool shown);

private:
    void Start() override;
    void Show(bool withMark);

    bool _is3 = false;
    bool _disabledRenderer = false;
    bool _wasShown = false;
};

}  // namespace game
