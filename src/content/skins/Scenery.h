#pragma once

#include "content/skins/Skin.h"

namespace content {

/// Frames the board with a skin's rim and scatters its props over the land, when the skin is switched on. It waits
/// until then because the board's size is only known once the level has been picked.
class Scenery : public Component {
public:
    explicit Scenery(const Skin& skin) : _skin(skin) {}

private:
    void OnCreate() override;
    void SpreadGroundCover();
    void ScatterProps();

    const Skin& _skin;
};

}  // namespace content
