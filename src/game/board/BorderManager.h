#pragma once

#include <memory>
#include <vector>

#include "services/Prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class EnemyCannon;
class Gate;
struct CellInfo;

/// Builds the board from a level record, and shows tile by tile where a figure would land.
class BorderManager : public Component {
public:
    struct MineInfo {
        Ref<engine::Object> Object;  ///< Empty once the mine has gone off.
        Vec2i Location;
    };

    static inline Ref<BorderManager> Instance;
    /// How many spikes this build has made so far. Each spike staggers its motion by it.
    static inline int indexSpike = 0;

    /// Scaled to (columns, rows, 1) in pairs.
    std::vector<Ref<Object>> brickGrounds;
    std::vector<Ref<Object>> ambients;
    /// Parent of the tiles. Its x and z must be even integers, or snapped points miss the tile centres.
    Ref<Object> _groundTranform;
    Ref<Object> hammerCell;
    Template<> _obstaclePrefab;
    Template<> _cellFire;
    Template<> _cellFreeze;
    Template<> _cellPoison;
    Template<> _cellSlowDown;
    Template<> _cellPrefab;  ///< Its root carries the tile's renderer.
    Template<> _cellMine;
    Template<> _portal;
    Template<> _cellSpike;
    Template<EnemyCannon> _enemyCannon;
    Template<Gate> _gate;
    Template<> poisonSplash;
    std::shared_ptr<Material> _gridShowMaterial;
    std::shared_ptr<Material> _gridShowMaterialCant;

    /// The first call in a scene builds everything; every call renews the gates and recomputes the routes.
    void CreateLevel(const std::vector<Vec2i>& startIndex, Vec2i aimIndex, const std::vector<Vec2i>& obstacles,
                     const std::vector<CellInfo>& cells);
    const std::vector<MineInfo>& Mines() const { return _mines; }

    /// Returns every tile to rest and hides the hammer marker.
    static void ClearShowArea();
    static void ShowArea(Vec2i startPoint, const std::vector<Vec2i>& area, bool CanPlace);
    static void ShowHammer(Vec2i startPoint);
    /// Empty for a cell off the board.
    static Ref<MeshRenderer> TileAt(Vec2i cell);

    /// Whole columns and rows, without the ring.
    static Vec2i BoardSize();
    /// What a world point is shifted by to become twice its cell.
    static Vec3 OffsetToCenter();
    static Vec3 CenterPoint();

private:
    struct Tile {
        Vec2i cell;
        Ref<MeshRenderer> renderer;
    };

    void OnCreate() override { Instance = this; }
    void BuildOnce(Vec2i aimIndex, const std::vector<Vec2i>& obstacles, const std::vector<CellInfo>& cells);
    void CreateTiles();
    void CreateSpecialCell(const CellInfo& info);
    void CreateGate(const CellInfo& info);
    void CreateObstacle(Vec2i cell);
    static void BlockRing();

    std::vector<Ref<Object>> _gridsForMaterial;
    std::vector<Tile> _matMap;
    std::vector<MineInfo> _mines;
};

}  // namespace game
