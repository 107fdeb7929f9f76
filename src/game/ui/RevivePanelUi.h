#pragma once

#include <string>

#include "game/ui/UIPanel.h"

namespace game {

/// Revives the castle for a video. The lose panel's button calls `Revive`; this panel's own face opens only on
/// `OnRevivePanel`.
class RevivePanelUi : public UIPanel {
public:
    Ref<Label> waveCount;
    std::string rvName = "Revive";  ///< The placement of the last video.

    /// Such as "2/5".
    static std::string WavesPassedText();

    void Open() override;
    void Revive();
    /// Back to the lose panel.
    void NoThanks();
    /// Plays the level again, with the reward for a loss.
    void Restart();

private:
    void OnCreate() override;
};

}  // namespace game
