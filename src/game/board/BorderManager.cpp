/*
 * Builds the board and shows placement previews on its tiles. `CreateLevel` lays tiles, obstacles
 * and special cells only while `MyPath` is not initialized; gates, the blocked ring and the routes
 * are renewed on each call. `CreateTiles` fills `_matMap`, the table from cell to renderer that
 * the preview methods search and recolour. Those methods are reached through `Instance` and begin
 * with `ClearShowArea`, so at most one preview is visible at a time.
 */
#include "game/board/BorderManager.h"

#include "engine/core/StaticReset.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/Utils.h"
#include "game/enemies/EnemyCannon.h"
#include "game/enemies/EnemyCanonInfoHolder.h"
#include "game/flow/GameManager.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/levels/Gate.h"
#include "game/levels/GatesList.h"
#include "game/levels/LevelInfo.h"
#include "game/paths/MyPath.h"
#include "game/paths/PortalList.h"

namespace game {
namespace {

constexpr float RestHeight = 0.1f;
constexpr float PreviewHeight = 0.21f;
constexpr float SlowDownSink = 0.08f;

const StaticReset reset(BorderManager::indexSpike);

void SetLook(MeshRenderer& tile, const std::shared_ptr<Material>& material, float height) {
    tile.material = material;
    Object& object = tile.GetObject();
    const Vec3 position = object.Position();
    // `ClearShowArea` passes over the whole board for each preview, and most tiles already lie at
    // the right height.
    if (position.y != height) object.SetPosition({position.x, height, position.z});
}

}  // namespace

void BorderManager::CreateLevel(const std::vector<Vec2i>& startIndex, Vec2i aimIndex,
                                const std::vector<Vec2i>& obstacles, const std::vector<CellInfo>& cells) {
    // The test must come first, since the steps below add to the grid that `BuildOnce`
    // initializes.
    if (!MyPath::IsInitialized) BuildOnce(aimIndex, obstacles, cells);
    ClearShowArea();
    GatesList::ClearGates();
    for (const CellInfo& info : cells) {
        if (info.CellType == CellType::Gate) CreateGate(info);
    }
    // The ring and the obstacles beside the gates have to be in the grid before the route search
    // below, or routes could lead through them.
    BlockRing();
    MyPath::SetStartAimIndexes(startIndex, aimIndex);
    MyPath::TryCreatePath(true);
    MyPath::RecalculateBrics(startIndex, true);
}

void BorderManager::BuildOnce(Vec2i aimIndex, const std::vector<Vec2i>& obstacles, const std::vector<CellInfo>& cells) {
    const Vec3 scale(EnemySpawner::GetBorderSize(), 1);
    for (std::size_t i = 0; i < brickGrounds.size(); ++i) {
        brickGrounds[i]->SetLocalScale(scale);
        // `ambients` needs at least as many entries as `brickGrounds`; `at` throws otherwise.
        ambients.at(i)->SetLocalScale(scale);
    }
    // Comes before the obstacles and special cells, which write into the grid.
    MyPath::Initialize();
    Castle::SetPosition(Utils::PathToWorldPoint(aimIndex));
    CreateTiles();
    for (const Vec2i& cell : obstacles) CreateObstacle(cell);
    _mines.clear();
    indexSpike = 0;
    for (const CellInfo& info : cells) CreateSpecialCell(info);
}

void BorderManager::CreateTiles() {
    _gridsForMaterial.clear();
    _matMap.clear();
    const Vec2i size = BoardSize();
    // Tiles are 2 units apart and centred on the ground object: a size of 3 gives -2, 0 and 2, a
    // size of 4 gives -3, -1, 1 and 3.
    for (int x = 1 - size.x; x < size.x; x += 2) {
        for (int z = 1 - size.y; z < size.y; z += 2) {
            const Ref<Object> tile = _cellPrefab.Instantiate({.parent = _groundTranform});
            tile->SetLocalPosition(Vec3(x, 0, z));
            _gridsForMaterial.push_back(tile);
            // The cell is derived from the world position, so the tile must have been placed
            // first.
            _matMap.push_back({Utils::ToIndex(Utils::RoundTO2(tile->Position())), tile->Get<MeshRenderer>()});
        }
    }
}

void BorderManager::CreateObstacle(Vec2i cell) {
    MyPath::AddBorderBrick(cell);
    // `CreateGate` asks for the same cells on each `CreateLevel`; this keeps a second obstacle
    // from being put on top of the first.
    if (MyPath::GetObstacle(cell)) return;
    const Vec3 point = Utils::PathToWorldPoint(cell);
    MyPath::AddObstacle(cell, _obstaclePrefab.Instantiate({.position = point, .rotation = NoRotation}));
}

void BorderManager::CreateSpecialCell(const CellInfo& info) {
    const Vec3 point = Utils::PathToWorldPoint(info.pos);
    switch (info.CellType) {
        case CellType::SlowDown: _cellSlowDown.Instantiate({.position = point - Up * SlowDownSink}); break;
        case CellType::Fire: _cellFire.Instantiate({.position = point}); break;
        case CellType::Freeze: _cellFreeze.Instantiate({.position = point}); break;
        case CellType::Poison: _cellPoison.Instantiate({.position = point}); break;
        case CellType::Mine: _mines.push_back({_cellMine.Instantiate({.position = point}), info.pos}); break;
        case CellType::Spike:
            _cellSpike.Instantiate({.position = point});
            ++indexSpike;
            break;
        case CellType::EnemyCannon: {
            const Ref<EnemyCannon> cannon = _enemyCannon.Instantiate({.position = point});
            cannon->pos = info.pos;
            cannon->enemies = info.enemyInfos;
            EnemyCanonInfoHolder::Instance->AddCanon(cannon);
            // The cannon occupies its cell, so the grid marks it as blocked.
            MyPath::SetIndex(info.pos, MyPath::Blocked);
            break;
        }
        case CellType::Portal:
            _portal.Instantiate({.position = point + Up});
            PortalList::AddPortal(info.pos);
            break;
        // Left to `CreateGate`, because gates are rebuilt on each `CreateLevel` and the other
        // cells are not.
        case CellType::Gate: break;
    }
}

void BorderManager::CreateGate(const CellInfo& info) {
    _gate.Instantiate({.position = Utils::PathToWorldPoint(info.pos)})->Initialized(info.amountGate, info.pos);
    // Walls off both neighbours along x: a gate at (4, 7) puts obstacles at (5, 7) and (3, 7).
    // Neighbours outside the inner grid are left to `BlockRing`.
    for (const int side : {1, -1}) {
        const Vec2i beside = info.pos + Vec2i(side, 0);
        if (MyPath::IsInsideGrid(beside)) CreateObstacle(beside);
    }
}

void BorderManager::BlockRing() {
    for (int x = 0; x < MyPath::_sizeX; ++x) {
        for (int y = 0; y < MyPath::_sizeY; ++y) {
            // The grid is larger than the playable area; the cells in between are closed here.
            if (!MyPath::IsInsideGrid({x, y})) MyPath::AddBorderBrick({x, y});
        }
    }
}

void BorderManager::ClearShowArea() {
    const std::shared_ptr<Material> odd = GameManager::Instance->BrickDefaultMaterial();
    const std::shared_ptr<Material> even = GameManager::Instance->BrickBlackDefaultMaterial();
    for (const Tile& tile : Instance->_matMap) {
        // Restores the checkerboard. The comparison with 0 also holds for negative sums, where the
        // remainder of an odd number is -1.
        SetLook(*tile.renderer, (tile.cell.x + tile.cell.y) % 2 != 0 ? odd : even, RestHeight);
    }
    Instance->hammerCell->SetActive(false);
}

void BorderManager::ShowArea(Vec2i startPoint, const std::vector<Vec2i>& area, bool CanPlace) {
    ClearShowArea();
    for (const Vec2i& offset : area) {
        // Parts of a figure that hang over the edge have no tile and are skipped.
        if (const Ref<MeshRenderer> tile = TileAt(startPoint + offset)) {
            SetLook(*tile, CanPlace ? Instance->_gridShowMaterial : Instance->_gridShowMaterialCant, PreviewHeight);
        }
    }
}

void BorderManager::ShowHammer(Vec2i startPoint) {
    // Also hides the hammer marker, so it must precede the activation below.
    ClearShowArea();
    Instance->hammerCell->SetPosition(Utils::PathToWorldPoint(startPoint));
    Instance->hammerCell->SetActive(true);
}

// A linear search; null for a cell without a tile.
Ref<MeshRenderer> BorderManager::TileAt(Vec2i cell) {
    const auto tile = std::ranges::find(Instance->_matMap, cell, &Tile::cell);
    return tile == Instance->_matMap.end() ? nullptr : tile->renderer;
}

Vec2i BorderManager::BoardSize() {
    return Vec2i(EnemySpawner::GetBorderSize());
}

Vec3 BorderManager::OffsetToCenter() {
    const Vec2i size = BoardSize();
    const Vec3 center = CenterPoint();
    // With the centre at 0, a size of 9 gives 10: the outermost tile centre lies at 8, and this is
    // one tile step further.
    return {size.x + 1 - center.x, 0, size.y + 1 - center.z};
}

Vec3 BorderManager::CenterPoint() {
    return Instance->_groundTranform->Position();
}

}  // namespace game
