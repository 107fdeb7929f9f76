#pragma once

#include "content/skins/Skin.h"

namespace content {

/// Frames the board with a skin's rim and lays its river and props over the land, when the skin is switched on. It
/// waits until then because the board's size and the table's place are only known once the level has been picked.
class Scenery : public Component {
public:
    explicit Scenery(const Skin& skin) : _skin(skin) {}

private:
    void OnCreate() override;
    void LayRiver();
    void SpreadGroundCover();
    /// Repeats a piece that is `GroundCoverSize` wide from one side of the land to the other.
    void AddRow(const std::string& name, const MeshPtr& square, float z);
    void ScatterProps();

    const Skin& _skin;
};

}  // namespace content
