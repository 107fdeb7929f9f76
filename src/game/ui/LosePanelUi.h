#pragma once

#include "game/ui/UIPanel.h"

namespace game {

/// Opens when the castle falls: shows how far the player got, offers a revive, and counts the losses in a row on this
/// level, which make it easier.
class LosePanelUi : public UIPanel {
public:
    static constexpr int MaxRevives = 2;

    Ref<Label> _coinText;
    Ref<Label> _killedEnemyCountText;
    Ref<Label> _waveText;
    Ref<Object> revive1;  ///< The offer.
    Ref<Object> revive2;
    Ref<Object> revive3;
    Ref<Object> reviveBtn;
    Ref<Object> coinHolder;

    void Open() override;
    /// A loss that is being revived does not count.
    void DecreaseLoseCount();
    void Restart();

private:
    void OnCreate() override;
};

}  // namespace game
