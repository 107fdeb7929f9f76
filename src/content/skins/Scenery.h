#pragma once

#include "content/skins/Skin.h"

namespace content {

/// Frames the board with a skin's rim and lays its river and props over the land, when the skin is switched on. It
/// waits until then because the board's size and the table's place are only known once the level has been picked. The
/// river runs under the table's place in preparation and the props keep clear of it, so when a resize moves that place,
/// between the column beside the board and under it, everything is laid again as a fresh load at that size lays it,
/// in a battle too. A battle's view, which sends the table aside for a while, moves nothing.
class Scenery : public Component {
public:
    explicit Scenery(const Skin& skin) : _skin(skin) {}

private:
    void OnCreate() override { Lay(); }
    void LateUpdate() override;
    void Lay();
    void LayRiver();
    void SpreadGroundCover();
    /// Repeats a piece that is `GroundCoverSize` wide from one side of the land to the other.
    void AddRow(const std::string& name, const MeshPtr& square, float z);
    void ScatterProps();

    const Skin& _skin;
    Ref<Object> _laid;  ///< Everything laid, under one object.
    float _riverZ = 0;  ///< Where the table's place was when it was laid.
};

}  // namespace content
